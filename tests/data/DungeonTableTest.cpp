/*
 * Checks that DungeonTable groups its rows by content mode and level, and that a training ground
 * row can hold formulas instead of plain numbers. Each test loads a few written rows, then queries
 * them by mode and level or reads the defects. Lookups differ in how they answer for a mode
 * without rows, which the first test pins down.
 */
#include "data/DungeonTable.h"

#include "TableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::HasSubstr;

constexpr std::string_view Header =
    "Index,ContentsType,Level,MonsterIndex,Reward,HPScale,AttackDamageScale,BackgroundKey,NameKey,TimeLimit";

TEST(DungeonTable, RowKeysGiveEachModeItsLevels)
{
    data_test::TableFolder folder;
    // Row keys here are the mode times 1000 plus the level: 3002 is level 2 of mode 3, and 6001 is
    // level 1 of mode 6.
    folder.Table("DungeonTable", {Header, "3001,3,1,2001|2002,25,2,1,Boss_Dungeon,514003,90",
                                  "3002,3,2,2001|2002,30,2.6,1.25,Boss_Dungeon,514003,90",
                                  "6001,6,1,40001,5 + x * 2,1 + x * x,0,Experiment_Dungeon,514006,30"});
    const auto table = folder.Load<DungeonTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);

    const Data::DungeonData* second = table->Item(eContentsType::BossRush, 2);
    ASSERT_NE(second, nullptr);
    // The stored Index is the level within the mode, not the row key 3002.
    EXPECT_EQ(second->Index, 2);
    EXPECT_EQ(second->Level, 2);
    EXPECT_DOUBLE_EQ(second->Reward, 30);
    EXPECT_DOUBLE_EQ(second->MonsterStatusScaler.HP, 2.6);
    EXPECT_DOUBLE_EQ(second->MonsterStatusScaler.AttackDamage, 1.25);
    EXPECT_EQ(table->GetContentMaxLevel(eContentsType::BossRush), 2);
    EXPECT_EQ(table->GetDungeonBackGroundKey(eContentsType::BossRush), eBackground::Boss_Dungeon);
    EXPECT_EQ(table->GetDungeonNameKey(eContentsType::BossRush), 514003);

    EXPECT_EQ(table->Item(eContentsType::BossRush, 3), nullptr);
    EXPECT_EQ(table->Item(eContentsType::Normal, 1), nullptr) << "the normal mode has no dungeon levels";
    // For a mode without rows the highest level is 0, but asking for its name key throws, so the
    // two cannot be used alike.
    EXPECT_EQ(table->GetContentMaxLevel(eContentsType::TownOffense), 0);
    EXPECT_THROW(table->GetDungeonNameKey(eContentsType::TownOffense), std::out_of_range);
}

TEST(DungeonTable, TheTrainingGroundReadsItsColumnsAsFormulasInTheDummysLevel)
{
    data_test::TableFolder folder;
    folder.Table("DungeonTable",
                 {Header, "6001,6,1,40001,5 + x * 2,1 + x * x,0,Experiment_Dungeon,514006,30"});
    const auto table = folder.Load<DungeonTable>();
    const Data::DungeonData& dummy = *table->Item(eContentsType::SBD, 1);
    // The HPScale cell is 1 + x * x, so level 3 gives 1 + 9 = 10.
    EXPECT_DOUBLE_EQ(dummy.GetHPScale(3), 10);
    EXPECT_DOUBLE_EQ(dummy.GetAttackDamageScale(3), 0);
    // Level 4 pays 13 and level 5 pays 15: the share of the dummy's HP taken moves the reward on.
    struct Case
    {
        float hpLeft;
        double reward;
    };
    // At half HP the reward is 13 + 0.5 * (15 - 13) = 14. HP shares outside 0 to 1 are clamped: -1
    // pays like 0 and 2 pays like 1.
    for (const Case c : {Case{1.0f, 13}, Case{0.5f, 14}, Case{0.0f, 15}, Case{-1.0f, 15}, Case{2.0f, 13}})
        EXPECT_DOUBLE_EQ(dummy.GetReward(4, c.hpLeft), c.reward) << c.hpLeft;
}

TEST(DungeonTable, AModeOutsideTheDungeonsFailsItsRow)
{
    data_test::TableFolder folder;
    folder.Table("DungeonTable",
                 {Header, "1001,1,1,1001,1,1,1,Boss_Dungeon,1,90", "8001,8,1,1001,1,1,1,Boss_Dungeon,1,90",
                  "3001,3,1,2001,1,1,1,Boss_Dungeon,1,90", "4001,3,1,2001,1,1,1,Boss_Dungeon,1,90"});
    const auto table = folder.Load<DungeonTable>();
    const std::string defects = data_test::DefectText(*table);
    EXPECT_THAT(defects,
                HasSubstr("row 1001 (line 2), column \"ContentsType\": mode 1 has no dungeon levels"));
    EXPECT_THAT(defects, HasSubstr("row 8001 (line 3), column \"ContentsType\": 8 is no content mode"));
    // Row 4001 has a key of its own but repeats mode 3, level 1 of row 3001, so unique row keys
    // alone are not enough.
    EXPECT_THAT(defects, HasSubstr("row 4001 (line 5), column \"Index\": a second level 1 of mode 3"));
}

} // namespace
