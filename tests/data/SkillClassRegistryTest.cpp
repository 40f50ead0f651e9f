/*
 * Checks the registry that turns skill class names into objects. Each known name starts with a
 * placeholder, which a real class can replace, while unknown names create nothing and cannot be
 * added. SkillTable creates its objects through the shared registry returned by Game(), so a
 * replacement must be in place before the table loads and be undone afterwards. Hero skills take a
 * second path and are built from JSON members.
 */
#include "data/SkillClassRegistry.h"

#include "TableFolder.h"
#include "data/CharacterSkillObject.h"
#include "data/loader/JsonMemberReader.h"
#include "data/PlaceholderCharacterSkill.h"
#include "data/RoseSkillParameter.h"
#include "data/SkillObject.h"
#include "data/SkillTable.h"

#include <gtest/gtest.h>

namespace
{

// A stand-in for a battle skill class that replaces its placeholder.
class RealHail final : public SkillObject
{
public:
    using SkillObject::SkillObject;
    // Answers with the name of the placeholder it replaces, so the name cannot tell the two apart;
    // the tests use dynamic_cast for that.
    std::string_view ClassName() const override { return "Hail"; }
};

TEST(SkillClassRegistry, EveryClassOfTheGameHasAPlaceholderOfItsName)
{
    const SkillClassRegistry registry;
    for (const std::string_view name : SkillClassRegistry::SkillClassNames)
    {
        // Creation works without a data row, so the object must not need one to report its name
        // and index.
        const auto skill = registry.CreateSkill(name, 7, nullptr);
        ASSERT_NE(skill, nullptr) << name;
        EXPECT_EQ(skill->ClassName(), name);
        EXPECT_EQ(skill->GetIndex(), 7);
        EXPECT_EQ(skill->GetIndexKey(), "7");
        EXPECT_EQ(skill->GetData(), nullptr);
    }
    for (const std::string_view name : SkillClassRegistry::CharacterSkillClassNames)
        EXPECT_TRUE(registry.HasCharacterSkill(name)) << name;
}

TEST(SkillClassRegistry, NamesOutsideTheGameMakeNothingAndCannotBeAdded)
{
    SkillClassRegistry registry;
    EXPECT_FALSE(registry.HasSkill("Hale"));
    EXPECT_EQ(registry.CreateSkill("Hale", 1, nullptr), nullptr);
    EXPECT_EQ(registry.CreateSkill("hail", 1, nullptr), nullptr) << "names are case-sensitive";
    // A refused replacement returns false and leaves no entry behind, which the next check
    // confirms.
    EXPECT_FALSE(
        registry.ReplaceSkill("Hale",
                              [](int64_t index, const Data::SkillData* data) -> std::unique_ptr<SkillObject>
                              { return std::make_unique<RealHail>(index, data); }));
    EXPECT_FALSE(registry.HasSkill("Hale"));
    const auto document = nlohmann::json::parse(R"({"_coolTime": 1})");
    EXPECT_EQ(registry.CreateCharacterSkill("HailSkill", JsonMemberReader(document)), nullptr);
}

TEST(SkillClassRegistry, TheRealClassReplacesThePlaceholderForTheTables)
{
    data_test::TableFolder folder;
    folder.Table(
        "SkillTable",
        {"Index,ClassAssembly,Grade,NameKey,ExplanationKey,EffectOwnKey,DurationTime,CoolTime,EffectKey,"
         "Coefficient,IntCoeffcient,EffectOwn,IconPath,DisableIconPath",
         "1,Hail,0,1,2,3,3,12,201,60 + x * 6,3,0.5,Icons/Hail.png,Icons/Hail_G.png",
         "2,Meteor,1,1,2,3,4,16,207,120,2,0.8,Icons/Meteor.png,Icons/Meteor_G.png"});
    // This registry is shared by the whole process, so a replacement left in it would reach later
    // tests.
    SkillClassRegistry& game = SkillClassRegistry::Game();
    ASSERT_TRUE(
        game.ReplaceSkill("Hail",
                          [](int64_t index, const Data::SkillData* data) -> std::unique_ptr<SkillObject>
                          { return std::make_unique<RealHail>(index, data); }));
    const auto table = folder.Load<SkillTable>();
    // Reset comes before the assertions, since a failing ASSERT leaves the test at once and would
    // skip it. The loaded table keeps the objects it has already created, so item 1 is still a
    // RealHail.
    game.Reset();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    EXPECT_NE(dynamic_cast<const RealHail*>(table->Item(1)), nullptr);
    // Meteor was not replaced and still comes from its placeholder.
    EXPECT_EQ(dynamic_cast<const RealHail*>(table->Item(2)), nullptr);
    EXPECT_EQ(table->Item(2)->ClassName(), "Meteor");
    EXPECT_EQ(table->Item(1)->GetData(), table->GetSkillData(1));
    EXPECT_EQ(dynamic_cast<const RealHail*>(game.CreateSkill("Hail", 1, nullptr).get()), nullptr)
        << "Reset brings the placeholders back";
}

TEST(SkillClassRegistry, HeroPlaceholdersKeepTheirScriptMembers)
{
    const SkillClassRegistry registry;
    const auto document =
        nlohmann::json::parse(R"({"_coolTime": 18, "_growthCount": 2, "_growthIntervalTime": 0.1,
        "_growthKeyArr": [5, 6, 7], "_growthDistance": 2.5, "_damageCoefficient": 3, "_knockbackWidthForce": 2,
        "_knockbackHeightForce": 1.5, "_knockbackTime": 0.4})");
    const auto skill = registry.CreateCharacterSkill("RoseSkill", JsonMemberReader(document));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->ClassName(), "RoseSkill");
    EXPECT_FLOAT_EQ(skill->GetCoolTime(), 18.0f);
    // The effect keys are the entries of _growthKeyArr, in the same order.
    EXPECT_EQ(skill->EffectKeys(), (std::vector<int32_t>{5, 6, 7}));
    // Casting to a reference throws if the object is of another class, so a wrong placeholder type
    // fails the test here.
    const auto& rose = dynamic_cast<const PlaceholderCharacterSkill<RoseSkillParameter>&>(*skill);
    EXPECT_EQ(rose.Parameter._growthCount, 2);
    EXPECT_FLOAT_EQ(rose.Parameter._knockbackTime, 0.4f);
}

} // namespace
