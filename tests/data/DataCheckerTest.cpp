/*
 * Runs the data checker over the shipped assets and over broken fixture folders, and compares its
 * report. A run loads the registered tables from the given folder, checks their references, and
 * leaves neither tables nor a changed resource root behind. Tables without a class still appear in
 * the report.
 */
#include "data/loader/DataChecker.h"

#include "DataTestSupport.h"
#include "FixtureStageTable.h"
#include "data/loader/DataManager.h"
#include "data/LocalizingTable.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

namespace
{

TEST(DataChecker, ShippedDataHasNoDefect)
{
    const DataLoadReport report = DataChecker::Run(IDLERPG_SOURCE_ASSETS);
    EXPECT_TRUE(report.Ok()) << report.ToText();
    // The report is read by position, so a change to the order of tables must change this index
    // too.
    EXPECT_GT(report.tables[6].rowCount, 0u) << "the localisation table ships with texts";
    EXPECT_EQ(DataManager::Find<LocalizingTable>(), nullptr) << "the check leaves nothing loaded";
}

TEST(DataChecker, ReportsEveryTableAndEveryDefect)
{
    TableRegistry registry;
    registry.Add<FixtureStageTable>();
    registry.Add<LocalizingTable>();
    // Taken before the run, which reads from another folder, so that the next check can tell
    // whether the root was put back.
    const auto previousRoot = engine::Resources::Root();
    const DataLoadReport report = DataChecker::Run(data_test::Fixture("Broken"), registry);
    EXPECT_EQ(engine::Resources::Root(), previousRoot);
    const std::string text = report.ToText();
    EXPECT_NE(text.find("CharacterTable: no table class yet, not loaded\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("StageTable: FAILED, 3 rows read, 2 defects\n"
                  "  StageTable, row 102 (line 3), column \"Kind\": \"Dungeon\" is not a member name of its "
                  "enumeration\n"
                  "  StageTable, row 103 (line 4), column \"Boss\": \"yes\" is neither True nor False\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("LocalizingTable: FAILED, 2 rows read, 4 defects\n"), std::string::npos) << text;
    // The totals add up over the whole report: 2 failed and 39 without a class make 41 tables, and
    // 2 and 4 defects make 6.
    EXPECT_NE(text.find("41 tables: 0 loaded, 2 failed, 39 without a table class; 6 defects\n"),
              std::string::npos)
        << text;
}

TEST(DataChecker, LoadedTablesCheckTheirReferences)
{
    TableRegistry registry;
    registry.Add<FixtureStageTable>();
    const DataLoadReport report = DataChecker::Run(data_test::Fixture("BadFormula"), registry);
    // ASSERT stops the test here if there is no defect; the next check reads defects[0], which
    // would then be out of range.
    ASSERT_EQ(report.DefectCount(), 1u) << report.ToText();
    EXPECT_EQ(
        report.tables[2].defects[0].ToString(),
        "StageTable, row 102, column \"Power\": formula \"f(x|1) + 1\" at level 1: reference to level 1 does "
        "not go below level 1");
}

} // namespace
