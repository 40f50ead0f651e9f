/*
 * Checks the registry that ties skill class names to real classes. A fresh registry either refuses
 * a class with an unknown name or, once both registration functions have run, has a real class for
 * each listed name. The last test loads the shipped tables and runs the class check over them
 * twice, with the game's filled registry and with an empty one.
 */
#include "battle/skills/SkillClasses.h"

#include "battle/BattleComponents.h"
#include "battle/skills/character/CharacterSkillClasses.h"
#include "data/SkillObject.h"
#include "data/loader/DataManager.h"
#include "data/loader/SkillClassCheck.h"
#include "engine/ComponentRegistry.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace
{

// A battle class whose name is misspelt.
class Hale final : public SkillObject
{
public:
    static constexpr std::string_view Name = "Hale";
    using SkillObject::SkillObject;
    std::string_view ClassName() const override { return Name; }
};

TEST(SkillClasses, AClassRegisteredUnderANameTheGameDoesNotKnowFailsLoudly)
{
    SkillClassRegistry registry;
    try
    {
        RegisterSkillClass<Hale>(registry);
        // FAIL leaves the test by returning, not by throwing, so the handler below does not
        // swallow it.
        FAIL() << "the misspelt class was taken";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("\"Hale\""), std::string::npos) << error.what();
    }
    // The refused class leaves nothing behind, neither under its own name nor under the correct
    // one.
    EXPECT_FALSE(registry.IsRealSkill("Hale"));
    EXPECT_FALSE(registry.IsRealSkill("Hail"));
}

TEST(SkillClasses, TheGameRegistersARealClassForEveryName)
{
    SkillClassRegistry registry;
    RegisterSkillClasses(registry);
    RegisterCharacterSkillClasses(registry);
    for (const std::string_view name : SkillClassRegistry::SkillClassNames)
        EXPECT_TRUE(registry.IsRealSkill(name)) << name;
    for (const std::string_view name : SkillClassRegistry::CharacterSkillClassNames)
        EXPECT_TRUE(registry.IsRealCharacterSkill(name)) << name;
}

// The class check names every row whose class would still be a placeholder: here against a registry
// the battle never filled.
TEST(SkillClasses, TheClassCheckNamesEveryRowOfAPlaceholderClass)
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
    DataLoadReport report = DataManager::LoadTables();
    ASSERT_TRUE(report.Ok()) << report.DefectText();

    SkillClassCheck::Run(report, SkillClassRegistry::Game());
    // The same report goes through both checks; that it is still clean here proves that the
    // defects found below come from the unfilled registry.
    EXPECT_TRUE(report.Ok()) << report.DefectText();

    const SkillClassRegistry unfilled;
    SkillClassCheck::Run(report, unfilled);
    const std::string text = report.DefectText();
    EXPECT_NE(text.find("SkillTable, row 1, column \"ClassAssembly\": the skill class \"Hail\" is still a "
                        "placeholder"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("CharacterSkillTable, row 1"), std::string::npos) << text;
    EXPECT_NE(text.find("RelicTable"), std::string::npos) << text;
    EXPECT_NE(text.find("TreasureTable"), std::string::npos) << text;
    // The tables and the resource root are shared by the whole process, so both are put back for
    // the tests that follow.
    DataManager::UnloadTables();
    engine::Resources::SetRoot(previous);
}

} // namespace
