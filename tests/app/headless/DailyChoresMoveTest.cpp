#include "app/headless/DailyChoresMove.h"

#include "app/headless/InterruptionsMove.h"
#include "app/headless/OffersMove.h"
#include "app/headless/TutorialsDoneGame.h"
#include "battle/stages/StageManager.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerDailyReward.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <fstream>
#include <memory>
#include <string>

namespace
{

// With a boss rush key, or with only the day's bonus key (which its ad gives), the headless player
// opens the battle-content tab on its round of chores and joins the boss rush: the join is tapped
// once the tab has slid in (a tap on a row still moving is a drag), and the summary counts it only
// once the mode has taken the player in.
struct SideModeKeys
{
    std::int64_t keys;
    std::int64_t bonusKeys;
    const char* counted;
};

class DailyChoresSideMode : public testing_support::OwnMovesGame<app::OffersMove, app::DailyChoresMove>,
                            public testing::WithParamInterface<SideModeKeys>
{
};

TEST_P(DailyChoresSideMode, TheHeadlessPlayerJoinsTheSideModeItHasAKeyFor)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // The day's key mail gives the key of the weekday's mode (the boss rush's on some days): out of
    // the way, so the join spends the keys set here whatever the day.
    owner.CloudMessage().RemoveMessage(PlayerCloudMessage::DailyKeyMessageIndex);
    for (const eContentsType mode : {eContentsType::BossRush, eContentsType::GoldDungeon,
                                     eContentsType::TownOffense, eContentsType::SBD})
    {
        owner.SetContentsKeyCount(mode, mode == eContentsType::BossRush ? GetParam().keys : 0);
        owner.SetContentsBonusKeyCount(mode, mode == eContentsType::BossRush ? GetParam().bonusKeys : 0);
    }
    bool joined = false;
    for (int second = 0; second < 240 && !joined; ++second)
    {
        game.RunFrames(60);
        joined = StageManager::Instance().ContentsType() == eContentsType::BossRush;
    }
    EXPECT_TRUE(joined);
    // The move looks once the join's ad (if any) has had its time.
    game.RunFrames(180);
    EXPECT_NE(game.Summary().find(GetParam().counted), std::string::npos) << game.Summary();
}

INSTANTIATE_TEST_SUITE_P(Keys, DailyChoresSideMode,
                         testing::Values(SideModeKeys{1, 0, "side modes entered 1;"},
                                         SideModeKeys{0, 1, "side modes entered 1, of them on bonus keys 1"}),
                         [](const testing::TestParamInfo<SideModeKeys>& info)
                         { return info.param.keys > 0 ? "EntryKey" : "BonusKey"; });

// The chores alone, with what the game puts up by itself answered first as in every round; the
// simulated ads as the settings have them.
class DailyChoresRound : public testing_support::TutorialsDoneGame, public testing::WithParamInterface<bool>
{
protected:
    app::HeadlessPlayer Moves() override
    {
        app::HeadlessPlayer player;
        player.Add(std::make_unique<app::InterruptionsMove>());
        player.Add(std::make_unique<app::OffersMove>());
        player.Add(std::make_unique<app::DailyChoresMove>());
        return player;
    }
    void Configure(app::AppOptions& options) override
    {
        if (AdsOn())
            return;
        const auto config = data.Path() / "no-ads.json";
        std::ofstream(config) << R"({"ads": {"enabled": false}})";
        options.configFile = config.string();
    }
    static bool AdsOn() { return GetParam(); }
};

// A first day's round of chores: the attendance popup opens once the mail tab has slid away from
// over its button, and day 1 is claimed. A floating box is taken and its ad watched; the mail
// behind an ad is unlocked and all mail received. What the summary counts is what the game paid:
// with ads off the box and the ad mail pay nothing and are not counted.
TEST_P(DailyChoresRound, TheRoundClaimsTheDayAndCountsOnlyWhatPaid)
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    ASSERT_EQ(Player::Data().AttendanceReceivedIndex(), 0);
    const std::int64_t boxes = Player::Data().DailyRewardCount();
    ASSERT_GT(boxes, 0);
    const CloudMessage* adMail = owner.CloudMessage().GetMessage(PlayerCloudMessage::DailyAdGemMessageIndex);
    ASSERT_TRUE(adMail && adMail->RequireAdvertisement);
    owner.DailyReward().OnSpawnReward();
    // The first round of chores comes after three minutes of play.
    game.RunFrames(60 * 240);

    EXPECT_EQ(Player::Data().AttendanceReceivedIndex(), 1);
    const std::string summary = game.Summary();
    EXPECT_NE(summary.find("attendance days 1"), std::string::npos) << summary;
    adMail = owner.CloudMessage().GetMessage(PlayerCloudMessage::DailyAdGemMessageIndex);
    if (AdsOn())
    {
        EXPECT_EQ(Player::Data().DailyRewardCount(), boxes - 1);
        EXPECT_NE(summary.find("reward boxes paid 1"), std::string::npos) << summary;
        EXPECT_TRUE(!adMail || adMail->IsReceived) << "the ad mail was unlocked and received";
    }
    else
    {
        EXPECT_EQ(Player::Data().DailyRewardCount(), boxes);
        EXPECT_EQ(summary.find("reward boxes"), std::string::npos) << summary;
        ASSERT_TRUE(adMail);
        EXPECT_TRUE(adMail->RequireAdvertisement && !adMail->IsReceived) << "no ad is ready for it";
    }
    EXPECT_NE(summary.find("mails received "), std::string::npos) << summary;
}

INSTANTIATE_TEST_SUITE_P(Ads, DailyChoresRound, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

} // namespace
