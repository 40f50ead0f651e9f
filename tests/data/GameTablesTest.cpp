/*
 * Runs the game's real table set against the assets in the source tree. The registry is first
 * compared with DataManager's fixed load order, then the tables are loaded and the report is
 * walked beside that order, and last the start-up path through the DataManager instance is tried.
 * A fixture with planted mistakes shows how defects are worded. The loaded tables are static state
 * of DataManager, which the fixture empties after each test.
 */
#include "DataTestSupport.h"
#include "data/loader/DataChecker.h"
#include "data/loader/DataManager.h"
#include "data/loader/TableRegistry.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

class GameTablesTest : public testing_support::EngineFixture
{
protected:
    // UnloadTables is static, so loaded tables would outlive the fixture and be seen by the next
    // test.
    ~GameTablesTest() override { DataManager::UnloadTables(); }
};

TEST_F(GameTablesTest, EveryTableOfTheLoadOrderHasItsClass)
{
    const TableRegistry& game = TableRegistry::Game();
    EXPECT_EQ(game.Count(), DataManager::TableCount);
    // Equal counts could still hide one missing class behind one extra, so each name is looked up
    // as well.
    for (const auto& entry : DataManager::LoadOrder)
        EXPECT_NE(game.Find(entry.name), nullptr) << entry.tableName;
}

TEST_F(GameTablesTest, TheShippedDatabaseLoadsWholeInTheFixedOrder)
{
    data_test::ResourceRoot root(IDLERPG_SOURCE_ASSETS);
    const DataLoadReport report = DataManager::LoadTables();
    EXPECT_TRUE(report.Ok()) << report.DefectText();
    EXPECT_EQ(report.LoadedCount(), DataManager::TableCount);
    // Must stop the test on a mismatch, because the loop below indexes report.tables up to
    // TableCount.
    ASSERT_EQ(report.tables.size(), DataManager::TableCount);
    for (size_t i = 0; i < DataManager::TableCount; ++i)
    {
        EXPECT_EQ(report.tables[i].name, DataManager::LoadOrder[i].name);
        EXPECT_NE(DataManager::Find(report.tables[i].name), nullptr) << report.tables[i].tableName;
        EXPECT_GT(report.tables[i].rowCount, 0u) << report.tables[i].tableName;
    }
}

TEST_F(GameTablesTest, StartUpReachesIsLoadOnTheShippedDatabase)
{
    data_test::ResourceRoot root(IDLERPG_SOURCE_ASSETS);
    DataManager& manager = DataManager::Instance();
    // The test makes no LoadTables call of its own: asking for the instance has to be enough, and
    // the root is set before that.
    EXPECT_TRUE(manager.IsLoad);
    EXPECT_EQ(manager.GetLoadState(), DataManager::eLoadState::Loaded) << manager.GetLoadError();
    EXPECT_TRUE(root.errors.empty());
}

TEST_F(GameTablesTest, ABrokenProgressionFixtureIsReportedByTableRowAndColumn)
{
    const std::string text = DataChecker::Run(data_test::Fixture("BrokenProgress")).ToText();
    // Each text is searched for on its own, so the order of the defects and further ones do not
    // matter.
    for (const std::string_view expected : {
             "ResearchTable, row 2 (line 3), column \"RequiredIndex\": requires research 7, which is not a "
             "node",
             "MasteryTable, row 2 (line 3), column \"StatusMasterTarget\": \"Speed\" is not a member name of "
             "its "
             "enumeration",
             "CollectionTable, row 2 (line 3), column \"InfoKey\": localisation key 3 has no text",
             "TreasureTable: resource 'Database/TreasureTable' not found",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
