#include "DataTestSupport.h"
#include "data/DataChecker.h"
#include "data/DataManager.h"
#include "data/TableRegistry.h"

#include <gtest/gtest.h>

namespace
{

class GameTablesTest : public testing::Test
{
protected:
    ~GameTablesTest() override { DataManager::UnloadTables(); }
};

TEST_F(GameTablesTest, TheShippedDatabaseLoadsInTheFixedOrder)
{
    data_test::ResourceRoot root(IDLERPG_SOURCE_ASSETS);
    const DataLoadReport report = DataManager::LoadTables();
    EXPECT_TRUE(report.Ok()) << report.DefectText();
    ASSERT_EQ(report.tables.size(), DataManager::TableCount);
    for (size_t i = 0; i < DataManager::TableCount; ++i)
    {
        EXPECT_EQ(report.tables[i].name, DataManager::LoadOrder[i].name);
        if (report.tables[i].hasClass)
        {
            EXPECT_NE(DataManager::Find(report.tables[i].name), nullptr) << report.tables[i].tableName;
        }
    }
}

TEST_F(GameTablesTest, ABrokenProgressionFixtureIsReportedByTableRowAndColumn)
{
    const std::string text = DataChecker::Run(data_test::Fixture("BrokenProgress")).ToText();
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
