/*
 * Loads season rewards, finds them by track and level instead of by row index, and checks that a
 * level occurs at most once on a track.
 */
#include "data/SeasonRewardTable.h"

#include "TableFolder.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::string_view Header = "Index,Type,RewardType,RewardValue,LevelOrder";

TEST(SeasonRewardTable, RewardsByTrackAndLevel)
{
    data_test::TableFolder folder;
    folder.Table("SeasonRewardTable",
                 {Header, "1,Normal,Gem,50,1", "2,Premium,Character,8,1", "3,Normal,Coin,60,2"});
    const auto table = folder.Load<SeasonRewardTable>();
    ASSERT_TRUE(table->GetDefects().empty()) << data_test::DefectText(*table);
    // Level 1 exists on both tracks, so the track has to decide: Premium gives row 2, not row 1.
    const Data::SeasonRewardData* premium = table->Item(eSeasonPassType::Premium, 1);
    ASSERT_NE(premium, nullptr);
    EXPECT_EQ(premium->Index, 2);
    EXPECT_EQ(premium->RewardType, eAssetType::Character);
    EXPECT_EQ(premium->RewardValue, 8);
    EXPECT_EQ(table->Item(eSeasonPassType::Normal, 2)->RewardValue, 60);
    EXPECT_EQ(table->Item(eSeasonPassType::Premium, 2), nullptr);
    EXPECT_EQ(table->Item(eSeasonPassType::Normal, 31), nullptr);
    // A value that is neither Normal nor Premium must give null, not read past the known tracks.
    EXPECT_EQ(table->Item(static_cast<eSeasonPassType>(2), 1), nullptr);
}

TEST(SeasonRewardTable, ALevelTwiceOnOneTrackFailsTheLoad)
{
    data_test::TableFolder folder;
    // Level 4 on Normal and on Premium do not clash; only row 3, the second Normal reward at level
    // 4, is a defect.
    folder.Table("SeasonRewardTable",
                 {Header, "1,Normal,Gem,50,4", "2,Premium,Gem,50,4", "3,Normal,Gem,70,4"});
    EXPECT_EQ(data_test::DefectText(*folder.Load<SeasonRewardTable>()),
              "SeasonRewardTable, row 3 (line 4), column \"LevelOrder\": a second reward at level 4 of this "
              "track\n");
}

} // namespace
