/*
 * Checks the table of game modes, where one row per mode holds the monsters, the time limit and
 * formulas over the level. Lookup is by mode and not by row index, so a second row for the same
 * mode is a defect and the first one stays in use.
 */
#include "data/ContentsTable.h"

#include "TableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

constexpr std::string_view Header =
    "Index,ContentsType,MonsterIndex,Reward,HPScale,AttackDamageScale,BackgroundKey,NameKey,TimeLimit";

TEST(ContentsTable, OneRowPerModeWithItsFormulas)
{
    data_test::TableFolder folder;
    folder.Table("ContentsTable", {Header, "3,3,2001|2002,20 + x * 5,2 * x,x,Boss_Dungeon,514003,90",
                                   "4,4,30001,500 * x,3,0,Gold_Dungeon,514004,30"});
    const auto table = folder.Load<ContentsTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    const Data::ContentsData& rush = *table->Item(eContentsType::BossRush);
    EXPECT_EQ(rush.MonsterIndexArr, (std::vector<int32_t>{2001, 2002}));
    EXPECT_DOUBLE_EQ(rush.GetReward(2), 30);
    // The second argument moves the reward towards the next level: 30 at level 2 and 35 at level 3
    // give 32.5 at one half. A full 1.0 gives level 2's own 30 again, not 35.
    EXPECT_DOUBLE_EQ(rush.GetReward(2, 0.5f), 32.5) << "half of the boss taken: half-way to level 3's reward";
    EXPECT_DOUBLE_EQ(rush.GetReward(2, 1.0f), 30);
    EXPECT_DOUBLE_EQ(rush.GetHPScale(4), 8);
    EXPECT_DOUBLE_EQ(rush.GetAttackDamageScale(4), 4);
    EXPECT_FLOAT_EQ(rush.TimeLimit, 90.0f);
    EXPECT_EQ(table->Item(eContentsType::SBD), nullptr);
}

TEST(ContentsTable, ASecondRowOfAModeFailsTheLoad)
{
    data_test::TableFolder folder;
    folder.Table("ContentsTable",
                 {Header, "3,3,2001,1,1,1,Boss_Dungeon,1,90", "9,3,2002,1,1,1,Boss_Dungeon,1,90"});
    const auto table = folder.Load<ContentsTable>();
    EXPECT_THAT(data_test::DefectText(*table),
                HasSubstr("row 9 (line 3), column \"ContentsType\": a second row of mode 3"));
    // The refused row has index 9; finding index 3 shows that it did not replace the earlier row.
    EXPECT_EQ(table->Item(eContentsType::BossRush)->Index, 3);
}

} // namespace
