/*
 * Checks that rewards granted in the player model bring up the matching result panel by way of a
 * ResultOverlayLink. The fixture starts the player over with the bridge in its context; the test
 * then calls the model and reads the overlay, without opening a panel itself.
 */
#include "player/PlayerDailyReward.h"
#include "player/PlayerPlunder.h"
#include "player/SnapshotDataProperty.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/ResultOverlayLink.h"

#include <gtest/gtest.h>

namespace
{

using Sub = UResultUI::eSubUI;

// The player model's results reach the overlay through the bridge the game wires in.
class ResultOverlayLinkRewardsTest : public testing_support::ResultFixture
{
protected:
    ResultOverlayLinkRewardsTest()
    {
        PlayerContext context;
        context.Network = &network;
        context.ResultView = &bridge;
        // Replaces the player that the base fixture started. This context names the bridge and
        // leaves out the coin recorder.
        Player::Reset(context);
        auto data = std::make_unique<SnapshotData>(DateTime{});
        data->SetCurrentStageIndex(1);
        data->SetDailyRewardCount(3);
        Player::Initialize(std::move(data));
    }
    ResultOverlayLink bridge;
};

TEST_F(ResultOverlayLinkRewardsTest, AGrantedBoxAndATakenFloatingBoxShowTheirPanels)
{
    Player::SnapshotDataProperty().Plunder().AddAssetReward(eAssetType::RewardBox1, {1});
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Result().CurrentMenu(), Sub::RewardBox);
    // The flag must follow the panel: up while the box shows, down once its exit is clicked.
    EXPECT_TRUE(bridge.IsRewardBoxLayerEnabled());
    ASSERT_TRUE(driver.Click(Panel("RewardBoxResult/Btn_Exit")));
    EXPECT_FALSE(bridge.IsRewardBoxLayerEnabled());

    // Read before the claim, because the claim itself adds the gems: the balance must be up while
    // the panel still shows.
    const std::int64_t gems = Player::Data().Gem();
    ASSERT_TRUE(Player::SnapshotDataProperty().DailyReward().ClaimDaily(eDailyBuff::Gem));
    EXPECT_EQ(Player::Data().Gem(), gems + PlayerDailyReward::GemAmount);
    EXPECT_EQ(Result().CurrentMenu(), Sub::Common);
    EXPECT_EQ(driver.Text(Panel("RewardCommonResult/ImageRect/valueText")), "x500");
    ASSERT_TRUE(driver.Click(Panel("RewardCommonResult/ImageRect/Btn_Exit")));
    EXPECT_EQ(Player::Data().Gem(), gems + PlayerDailyReward::GemAmount) << "the close adds nothing";
}

} // namespace
