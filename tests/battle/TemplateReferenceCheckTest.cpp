#include "battle/BattleComponents.h"
#include "data/loader/DataChecker.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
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
    std::filesystem::remove(root / "Templates/Actor/Hero/Hero_Pip.json");
    assets.Write("Templates/Actor/Monster/Normal/MossSlime.json", R"({"components": [{"type": "Slime"}]})");

    auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const DataLoadReport report = DataChecker::Run(root, TableRegistry::Game(), true);
    engine::Log::SetSink(std::move(previous));

    const std::string text = report.DefectText();
    EXPECT_EQ(report.DefectCount(), 2u) << text;
    EXPECT_NE(text.find("CharacterTable, row 5, column \"ResourcePath\": no object template at "
                        "Templates/Actor/Hero/Hero_Pip.json"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("MonsterTable, row 1001, column \"ResourcePath\""), std::string::npos) << text;
    EXPECT_NE(text.find("unknown component type 'Slime'"), std::string::npos) << text;
}

} // namespace
