/*
 * Tests DataManager by pointing the engine's resource root at a folder of table files, loading
 * them, and reading the result back. The bulk tests pass a small registry to LoadTables and
 * inspect the report it returns; the start-up tests call Instance and inspect its load state,
 * error text and the logged errors. Loaded tables are static state that outlives a test body, so
 * the fixture unloads them after each test. A ResourceRoot has to exist before either kind of
 * load, because it decides which folder is read.
 */
#include "data/loader/DataManager.h"

#include "DataTestSupport.h"
#include "FixtureStageTable.h"
#include "data/LocalizingTable.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

namespace
{

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Registers classes for just two tables, which is why the healthy load below counts 2 loaded
// tables and 39 without a class. Adding a class here shifts both counts.
TableRegistry FixtureRegistry()
{
    TableRegistry registry;
    registry.Add<FixtureStageTable>();
    registry.Add<LocalizingTable>();
    return registry;
}

class DataManagerTest : public testing_support::EngineFixture
{
protected:
    // Runs before the EngineFixture destructor, so the tables go while the base fixture still
    // stands. Without it, the next test in the same process would start with this test's tables.
    ~DataManagerTest() override { DataManager::UnloadTables(); }
};

TEST_F(DataManagerTest, LoadOrderHoldsEveryTableOnceUnderItsClassName)
{
    std::set<eTableName> names;
    for (const auto& entry : DataManager::LoadOrder)
    {
        names.insert(entry.name);
        EXPECT_EQ(DataManager::NameOf(entry.name), entry.tableName);
    }
    // The set swallows repeats, so a name listed twice in place of another would leave it smaller
    // than TableCount.
    EXPECT_EQ(names.size(), DataManager::TableCount);
    EXPECT_EQ(DataManager::LoadOrder[0].tableName, "CharacterTable");
    EXPECT_EQ(DataManager::LoadOrder[6].tableName, "LocalizingTable");
    EXPECT_EQ(DataManager::LoadOrder[40].tableName, "OpeningTable");
    EXPECT_EQ(DataManager::NameOf(eTableName::All), "");
}

TEST_F(DataManagerTest, LoadsTheRegisteredTablesInOrderAndReportsTheRest)
{
    data_test::ResourceRoot root(data_test::Fixture("Healthy"));
    const DataLoadReport report = DataManager::LoadTables(FixtureRegistry());
    // A table without a registered class is no defect: Ok() holds here although 39 tables have
    // none.
    EXPECT_TRUE(report.Ok()) << report.DefectText();
    ASSERT_EQ(report.tables.size(), DataManager::TableCount);
    // The report follows LoadOrder position by position and includes the tables that have no
    // class, so a fixed index such as tables[2] below depends on that order.
    for (size_t i = 0; i < report.tables.size(); ++i)
        EXPECT_EQ(report.tables[i].name, DataManager::LoadOrder[i].name);
    EXPECT_EQ(report.LoadedCount(), 2u);
    EXPECT_EQ(report.WithoutClassCount(), 39u);
    EXPECT_EQ(report.tables[2].rowCount, 3u);
    ASSERT_NE(DataManager::Find<FixtureStageTable>(), nullptr);
    EXPECT_EQ(DataManager::Get<FixtureStageTable>().Item(101)->name, "Meadow");
    // Lookup by name and lookup by type must give the same object, not two copies.
    EXPECT_EQ(DataManager::Find(eTableName::LocalizingTable), DataManager::Find<LocalizingTable>());
    EXPECT_EQ(DataManager::Find(eTableName::MonsterTable), nullptr);
}

TEST_F(DataManagerTest, EveryDefectOfEveryTableIsReportedAndFailedTablesAreNotKept)
{
    data_test::ResourceRoot root(data_test::Fixture("Broken"));
    const DataLoadReport report = DataManager::LoadTables(FixtureRegistry());
    EXPECT_FALSE(report.Ok());
    // The count covers the whole report, so one defect must not end the load early.
    EXPECT_EQ(report.DefectCount(), 6u) << report.DefectText();
    EXPECT_EQ(report.LoadedCount(), 0u);
    EXPECT_EQ(DataManager::Find<FixtureStageTable>(), nullptr);
    EXPECT_EQ(DataManager::Find<LocalizingTable>(), nullptr);
    // For a table that is not loaded, Find gives null while Get throws, so callers of Get need no
    // null check.
    EXPECT_THROW(DataManager::Get<LocalizingTable>(), std::logic_error);
}

TEST_F(DataManagerTest, StartUpSucceedsOnGoodData)
{
    // The shipped data is the healthy set that every table class of the game can read.
    data_test::ResourceRoot root(IDLERPG_SOURCE_ASSETS);
    // Instance loads from the root in force at the time of the call, so the ResourceRoot above
    // must come first.
    DataManager& manager = DataManager::Instance();
    EXPECT_TRUE(manager.IsLoad);
    EXPECT_EQ(manager.GetLoadState(), DataManager::eLoadState::Loaded);
    EXPECT_TRUE(manager.GetLoadError().empty());
    EXPECT_NE(DataManager::Find<LocalizingTable>(), nullptr);
    EXPECT_TRUE(root.errors.empty());
}

TEST_F(DataManagerTest, StartUpFailureIsVisibleWithEveryDefectLogged)
{
    data_test::ResourceRoot root(data_test::Fixture("Broken"));
    DataManager& manager = DataManager::Instance();
    // A failed start-up still returns a manager instead of throwing; callers learn of the failure
    // from IsLoad or the load state.
    EXPECT_FALSE(manager.IsLoad);
    EXPECT_EQ(manager.GetLoadState(), DataManager::eLoadState::Failed);
    // The fixture holds only a broken localisation table; the other game tables are missing and
    // reported as well.
    EXPECT_THAT(
        manager.GetLoadError(),
        HasSubstr("LocalizingTable, row 1 (line 3): repeated row key (first on line 2)\n"
                  "LocalizingTable, row 2 (line 4): 4 cells, but the header has 6 columns\n"
                  "LocalizingTable, line 5, column \"Index\": row key \"three\" is not a 32-bit integer\n"
                  "LocalizingTable, line 7: empty line after the last row (the file must not end with a line "
                  "break)\n"));
    // Four localisation defects plus the closing summary make five; the missing tables add more,
    // hence a lower bound. The assertion also keeps back() below from running on an empty list.
    ASSERT_GE(root.errors.size(), 5u);
    EXPECT_THAT(root.errors, Contains("LocalizingTable, row 1 (line 3): repeated row key (first on line 2)"));
    // The summary is logged after the individual defects, so it has to be the last error.
    EXPECT_THAT(root.errors.back(), StartsWith("data tables failed to load ("));
    EXPECT_THAT(root.errors.back(), HasSubstr("LocalizingTable"));
}

} // namespace
