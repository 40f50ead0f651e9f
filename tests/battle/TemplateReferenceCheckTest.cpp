/*
 * Runs the data check on a temporary copy of the shipped tables and templates, so that files can
 * be deleted or spoiled without touching the source assets. The untouched copy must pass, a
 * missing and a broken template must be reported with the row that names them, and the parsed
 * templates must stay in the TemplateLibrary only when that is asked for. Component types are
 * registered before each check, since an unknown type counts as a defect.
 */
#include "battle/BattleComponents.h"
#include "data/loader/DataChecker.h"
#include "data/loader/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

// The shipped tables and templates less the screens and the boot scenes, whose components the
// battle cannot register (the executable's data check covers those).
void CopyBattleAssets(const testing_support::TempDir& assets)
{
    const std::filesystem::path& root = assets.Path();
    for (const char* folder : {"Database", "Templates"})
        std::filesystem::copy(std::filesystem::path(IDLERPG_SOURCE_ASSETS) / folder, root / folder,
                              std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(root / "Templates/UI");
    std::filesystem::remove_all(root / "Templates/Scene");
}

TEST(TemplateReferenceCheck, EveryActorTemplateTheShippedTablesNameExistsAndParses)
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    const testing_support::TempDir assets("idlerpg-template-check");
    CopyBattleAssets(assets);
    const DataLoadReport report = DataChecker::Run(assets.Path(), TableRegistry::Game(), true);
    EXPECT_TRUE(report.Ok()) << report.DefectText();
}

TEST(TemplateReferenceCheck, AMissingOrBrokenTemplateIsADefectOfTheRowThatNamesIt)
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    const testing_support::TempDir assets("idlerpg-template-check");
    CopyBattleAssets(assets);
    const std::filesystem::path& root = assets.Path();
    // The two templates fail in different ways: this file is absent, while the next one is valid
    // JSON that names a component type nobody registered.
    std::filesystem::remove(root / "Templates/Actor/Hero/Hero_Pip.json");
    assets.Write("Templates/Actor/Monster/Normal/MossSlime.json", R"({"components": [{"type": "Slime"}]})");

    // The sink is shared by the whole process. The empty one keeps the expected complaints out of
    // the test's output, and the former one goes back right after the run.
    auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const DataLoadReport report = DataChecker::Run(root, TableRegistry::Game(), true);
    engine::Log::SetSink(std::move(previous));

    const std::string text = report.DefectText();
    // Exactly two: the first defect must not end the check, and neither may bring further defects
    // with it.
    EXPECT_EQ(report.DefectCount(), 2u) << text;
    EXPECT_NE(text.find("CharacterTable, row 5, column \"ResourcePath\": no object template at "
                        "Templates/Actor/Hero/Hero_Pip.json"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("MonsterTable, row 1001, column \"ResourcePath\""), std::string::npos) << text;
    EXPECT_NE(text.find("unknown component type 'Slime'"), std::string::npos) << text;
}

// The game's start-up check keeps what it parsed for the game that plays from the same folder, so
// no template is read twice; a check of another folder leaves nothing of it behind.
TEST(TemplateReferenceCheck, TheStartUpCheckKeepsItsParsedTemplatesForTheSameFolderOnly)
{
    engine::ComponentRegistry::RegisterEngineComponents();
    RegisterBattleComponents();
    const testing_support::TempDir assets("idlerpg-template-check");
    CopyBattleAssets(assets);
    const std::filesystem::path& root = assets.Path();
    const std::string hero = "Actor/Hero/Hero_Pip";
    const std::filesystem::path previousRoot = engine::Resources::Root();
    auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});

    ASSERT_TRUE(DataChecker::Run(root, TableRegistry::Game(), true, false, false).Ok());
    engine::Resources::SetRoot(root);
    // With the file gone, a lookup can succeed only from what the check kept, so the null below
    // shows that nothing was kept.
    std::filesystem::remove(root / ("Templates/" + hero + ".json"));
    EXPECT_EQ(engine::TemplateLibrary::Get(hero), nullptr);
    // The file is put back because the second check has to pass as well.
    std::filesystem::copy_file(std::filesystem::path(IDLERPG_SOURCE_ASSETS) / ("Templates/" + hero + ".json"),
                               root / ("Templates/" + hero + ".json"));

    engine::TemplateLibrary::Clear();
    // Two things differ from the first run: the resource root already is the checked folder, and
    // the last argument is true.
    ASSERT_TRUE(DataChecker::Run(root, TableRegistry::Game(), true, false, true).Ok());
    std::filesystem::remove(root / ("Templates/" + hero + ".json"));
    EXPECT_NE(engine::TemplateLibrary::Get(hero), nullptr);

    // Sink, templates, tables and root are process-wide, so they are reset or restored for the
    // tests that follow.
    engine::Log::SetSink(std::move(previous));
    engine::TemplateLibrary::Clear();
    DataManager::UnloadTables();
    engine::Resources::SetRoot(previousRoot);
}

} // namespace
