/*
 * Drives the common table loading through a small fixture table, from resource folders or from
 * text given directly. The table name must be set before loading, because it finds the resource
 * and opens each defect message. Load returns false once there is a defect, yet rows without one
 * stay available. The tests therefore check the defects and the rows separately.
 */
#include "data/loader/TableBase.h"

#include "DataTestSupport.h"
#include "FixtureStageTable.h"

#include <gtest/gtest.h>

namespace
{

// Plain strings let a test compare the whole list at once, including its order and the absence of
// further defects.
std::vector<std::string> DefectTexts(const TableBase& table)
{
    std::vector<std::string> out;
    for (const auto& defect : table.GetDefects())
        out.push_back(defect.ToString());
    return out;
}

TEST(TableBase, BuildsTypedRowsFromTheFixture)
{
    data_test::ResourceRoot root(data_test::Fixture("Healthy"));
    FixtureStageTable table;
    table.SetTableName("StageTable");
    ASSERT_TRUE(table.Load()) << testing::PrintToString(DefectTexts(table));
    EXPECT_EQ(table.RowCount(), 3u);
    const auto* cave = table.Item(102);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->name, "CaveP!0 deep");
    EXPECT_EQ(cave->kind, eContentsType::BossRush);
    EXPECT_TRUE(cave->boss);
    EXPECT_TRUE(cave->drops.empty());
    EXPECT_NEAR(cave->power->GetValue(2), 121.0, 1e-9);
    EXPECT_EQ(table.Item(101)->drops, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(table.Item(103)->power->GetValue(10), 1020.0);
    EXPECT_EQ(table.Item(999), nullptr);
}

TEST(TableBase, EveryBadCellIsADefectNamingTableRowAndColumn)
{
    data_test::ResourceRoot root(data_test::Fixture("Broken"));
    FixtureStageTable table;
    table.SetTableName("StageTable");
    // One bad row is enough for false, even though row 101 is built.
    EXPECT_FALSE(table.Load());
    EXPECT_EQ(DefectTexts(table),
              (std::vector<std::string>{
                  "StageTable, row 102 (line 3), column \"Kind\": \"Dungeon\" is not a member "
                  "name of its enumeration",
                  "StageTable, row 103 (line 4), column \"Boss\": \"yes\" is neither True nor "
                  "False",
              }));
    // The good row is still built.
    EXPECT_NE(table.Item(101), nullptr);
}

TEST(TableBase, MissingResourceIsADefectNamingTheFile)
{
    data_test::ResourceRoot root(data_test::Fixture("MissingColumn"));
    FixtureStageTable table;
    table.SetTableName("StageTable");
    EXPECT_FALSE(table.Load());
    // The size is asserted first because the next line reads element 0. Without a text there is a
    // single defect, with none for rows or columns.
    ASSERT_EQ(table.GetDefects().size(), 1u);
    EXPECT_NE(table.GetDefects()[0].ToString().find("Database/StageTable"), std::string::npos)
        << table.GetDefects()[0].ToString();
}

TEST(TableBase, MissingColumnsAreDefects)
{
    FixtureStageTable table;
    table.SetTableName("StageTable");
    table.LoadFromText("Index,Name,Power\r\n1,a,x");
    EXPECT_EQ(DefectTexts(table), (std::vector<std::string>{
                                      "StageTable, line 1, column \"Kind\": missing column",
                                      "StageTable, line 1, column \"Boss\": missing column",
                                      "StageTable, line 1, column \"Drops\": missing column",
                                  }));
}

TEST(TableBase, ListItemsAreCheckedOneByOne)
{
    FixtureStageTable table;
    table.SetTableName("StageTable");
    // 3||4 splits into three items, and only the empty middle one is reported.
    table.LoadFromText("Index,Name,Power,Kind,Boss,Drops\r\n1,a,x,Normal,False,3||4");
    EXPECT_EQ(DefectTexts(table),
              (std::vector<std::string>{
                  "StageTable, row 1 (line 2), column \"Drops\": list item \"\" is not a 64-bit integer"}));
}

} // namespace
