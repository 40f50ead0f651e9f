/*
 * Writes generated relic enhancement rows to a test folder, loads them, and checks the lookups by
 * kind and level and the defects reported for malformed blocks. Blocks builds the lines, LoadLines
 * writes and loads them, and the first test reads the table back from DataManager, so its load has
 * to succeed first. The last test runs the folder's Check instead of its Load, because a table
 * with only two kinds passes the load.
 */
#include "data/RelicEnhanceTable.h"

#include "DatabaseFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Type,Name,RelicEffectOwn,EffectOwnKey,RelicEnhanceCost";

// `levels` rows of kind 1, then `levels` rows of kind 2, then `tail`.
std::vector<std::string> Blocks(int levels, std::vector<std::string> tail = {})
{
    std::vector<std::string> lines{std::string(Header)};
    // The key runs on from one kind to the next: with 100 levels, kind 1 gets keys 1 to 100 and
    // kind 2 gets 101 to 200.
    int key = 1;
    for (int type = 1; type <= 2; ++type)
    {
        for (int level = 1; level <= levels; ++level)
            lines.push_back(
                fmt::format("{},{},Lv{},{},9,{}", key++, type, level, level == 2 ? "" : "0.5", level * 10));
    }
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
}

DataLoadReport LoadLines(data_test::DatabaseFolder& folder, const std::vector<std::string>& lines)
{
    folder.WriteLines("RelicEnhanceTable", std::vector<std::string_view>(lines.begin(), lines.end()));
    return folder.Load(data_test::DatabaseFolder::Registry<RelicEnhanceTable>());
}

TEST(RelicEnhanceTable, LevelNOfAKindIsRowNOfItsBlock)
{
    data_test::DatabaseFolder folder;
    ASSERT_TRUE(LoadLines(folder, Blocks(100)).Ok());
    const RelicEnhanceTable& table = DataManager::Get<RelicEnhanceTable>();
    struct Case
    {
        eRelicType type;
        std::int64_t level;
        std::int64_t key; // 0: no row
    };
    // Level 0 of crystalball must not slide back to key 100, the last broomstick row, and shoes
    // has no block at all.
    for (const Case c : {Case{eRelicType::broomstick, 1, 1}, Case{eRelicType::broomstick, 100, 100},
                         Case{eRelicType::crystalball, 1, 101}, Case{eRelicType::crystalball, 100, 200},
                         Case{eRelicType::crystalball, 0, 0}, Case{eRelicType::crystalball, 101, 0},
                         Case{eRelicType::shoes, 1, 0}})
    {
        const Data::RelicEnhanceData* row = table.GetEnhanceData(c.type, c.level);
        EXPECT_EQ(row, c.key ? table.Item(c.key) : nullptr)
            << static_cast<int>(c.type) << " level " << c.level;
    }
    EXPECT_DOUBLE_EQ(table.GetEnhanceData(eRelicType::broomstick, 7)->EnhanceCost, 70.0);
    EXPECT_EQ(table.Item(5)->Name, "Lv5");
    // An empty owned effect reads 0.
    EXPECT_FLOAT_EQ(table.GetEnhanceData(eRelicType::broomstick, 2)->EffectOwn, 0.0f);
    EXPECT_FLOAT_EQ(table.GetEnhanceData(eRelicType::broomstick, 3)->EffectOwn, 0.5f);
    EXPECT_EQ(table.GetTypeDatas(eRelicType::shoes), nullptr);
}

TEST(RelicEnhanceTable, ABlockOfMoreThanAHundredLevelsFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    const auto defects = data_test::Defects(LoadLines(folder, Blocks(100, {"201,2,Lv101,1,9,1"})));
    EXPECT_EQ(defects,
              (std::vector<std::string>{
                  "RelicEnhanceTable, row 201 (line 202), column \"Type\": relic kind 2 has more than 100 "
                  "levels"}));
}

TEST(RelicEnhanceTable, AKindWhoseRowsAreSplitFailsTheLoad)
{
    data_test::DatabaseFolder folder;
    // Keys 1 to 3 are kind 1 and 4 to 6 are kind 2, so row 7 reopens kind 1. Row 8 adds no second
    // defect.
    const auto defects = data_test::Defects(LoadLines(folder, Blocks(3, {"7,1,Lv4,1,9,1", "8,1,Lv5,1,9,1"})));
    EXPECT_EQ(defects,
              (std::vector<std::string>{
                  "RelicEnhanceTable, row 7 (line 8), column \"Type\": the rows of relic kind 1 must form "
                  "one block"}));
}

TEST(RelicEnhanceTable, TheCheckWantsEveryKindWithAllItsLevels)
{
    data_test::DatabaseFolder folder;
    folder.WriteTexts({9});
    const auto lines = Blocks(100);
    folder.WriteLines("RelicEnhanceTable", std::vector<std::string_view>(lines.begin(), lines.end()));
    const auto defects =
        data_test::Defects(folder.Check(data_test::DatabaseFolder::Registry<RelicEnhanceTable>()));
    // Kinds 1 and 2 are complete, which leaves one defect for each of kinds 3 to 7.
    ASSERT_EQ(defects.size(), 5u);
    EXPECT_EQ(defects[0], "RelicEnhanceTable, column \"Type\": relic kind 3 needs all 100 levels");
}

} // namespace
