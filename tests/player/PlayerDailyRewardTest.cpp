/*
 * Plays the floating daily box in frames of one second and checks when it shows, what a claim
 * takes from the day's allowance and what it pays out. Loading a player builds the reward module
 * again, so the event hooks must be added after the load; Load does both in that order.
 * PlayUntilSpawn and Play then move the countdown on, while the spawned and removed records tell
 * the tests what the module announced. A test usually plays until a box shows, taps it away with
 * Remove and claims its content with OnClickDaily, or claims straight away with ClaimDaily.
 */
#include "player/PlayerDailyReward.h"

#include "DailyWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using player_test::DailyWorld;

class FloatingReward : public ::testing::Test
{
protected:
    // Fetched again at each call, because every loaded player brings a new module and a reference
    // held across a load would point at the old one.
    PlayerDailyReward& Reward() { return Player::SnapshotDataProperty().DailyReward(); }
    SnapshotData& Data() { return world.Data(); }
    // Hooks the box events of the module built last.
    void Watch()
    {
        Reward().OnSpawnedReward.Add([this](eDailyBuff kind) { spawned.push_back(kind); });
        Reward().OnRemoveReward.Add([this] { ++removed; });
    }
    // Connected frames of one second until a box shows; the frames played, or -1 after `limit`.
    int PlayUntilSpawn(int limit = 2000)
    {
        // The records are not cleared by a load, so the loop compares with the size at entry; an
        // earlier box would otherwise end it in the first frame.
        const std::size_t before = spawned.size();
        // The longest wait the tests allow is below 380 seconds, so 2000 frames without a box mean
        // that no countdown is running.
        for (int frame = 1; frame <= limit; ++frame)
        {
            Player::SnapshotDataProperty().OnConnectedUpdate(1.0f);
            if (spawned.size() > before)
                return frame;
        }
        return -1;
    }
    void Play(int seconds)
    {
        for (int frame = 0; frame < seconds; ++frame)
            Player::SnapshotDataProperty().OnConnectedUpdate(1.0f);
    }
    // A player of today with `boxes` left.
    void Load(std::int64_t boxes, std::int64_t stage = 1, float buff = 0.0f)
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                d.SetDailyRewardCount(boxes);
                d.SetCurrentStageIndex(stage);
                // Seconds of buff left. Above zero the player starts with the buff running and the
                // countdown held back.
                d.SetDailyBuffTime(buff);
            });
        Watch();
    }

    DailyWorld world;
    std::vector<eDailyBuff> spawned;
    int removed = 0;
};

// The clock starts at 40, not at 0, so a target from 280 up to 420 gives a wait of 240 to 380
// seconds.
TEST_F(FloatingReward, ABoxComesFourToSixMinutesAfterTheStart)
{
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u})
    {
        // Each seed gets a world of its own beside the fixture's, and the module reached through
        // Player belongs to the world that loaded last.
        DailyWorld seeded(seed);
        seeded.NewPlayer();
        spawned.clear();
        Watch();
        const float target = Reward().TargetCooltime();
        EXPECT_GE(target, 280.0f);
        EXPECT_LT(target, 420.0f);
        // With a target of 300.5 the clock reads 300 after 260 frames and 301 after 261, so the
        // box shows in frame 261, which is 300 - 40 + 1.
        EXPECT_EQ(Reward().ElapsedTime(), 40.0f);
        // The box shows in the first frame past the target.
        EXPECT_EQ(PlayUntilSpawn(), static_cast<int>(target) - 40 + 1) << "seed " << seed;
        EXPECT_EQ(Reward().CurrentDailiyBuffType(), spawned.back());
        EXPECT_NE(spawned.back(), eDailyBuff::End);
        EXPECT_FALSE(Reward().IsCountingDown()) << "no second box while one is out";
    }
}

// The player is already dated today, so the load refills nothing and a count of 0 keeps the
// countdown from starting.
TEST_F(FloatingReward, NoBoxIsLeftForToday)
{
    Load(0);
    EXPECT_FALSE(Reward().IsCountingDown());
    EXPECT_EQ(PlayUntilSpawn(), -1);
    // The day's refill alone starts no countdown.
    Player::SnapshotDataProperty().OnDayChanged();
    EXPECT_EQ(Data().DailyRewardCount(), 4);
    EXPECT_EQ(PlayUntilSpawn(), -1);
}

TEST_F(FloatingReward, ANewDaysFirstStartHasItsBoxes)
{
    world.LoadPlayer(
        [&](SnapshotData& d)
        {
            d.SetDailyRewardCount(0);
            // A save dated yesterday makes the load refill the allowance before the countdown is
            // decided. That is the difference from a day change during play, which refills to 4
            // but leaves the countdown stopped.
            d.SetCommitDate(DateOf(world.Now()) - std::chrono::days(1));
        });
    Watch();
    EXPECT_EQ(Data().DailyRewardCount(), 4);
    EXPECT_TRUE(Reward().IsCountingDown());
    EXPECT_GT(PlayUntilSpawn(), 0);
}

TEST_F(FloatingReward, OutsideTheGameSceneTheCountdownStartsOver)
{
    Load(4);
    world.network.sceneState = eSceneState::Title;
    // 400 seconds exceed the longest possible wait, so a countdown that ran on the title screen
    // would have shown a box by now.
    Play(400);
    EXPECT_TRUE(spawned.empty());
    // The removal is announced once for the whole stay outside the game, not once a frame.
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(Reward().IsCountingDown());
    world.network.sceneState = eSceneState::Game;
    EXPECT_GT(PlayUntilSpawn(), 0);
}

TEST_F(FloatingReward, TakingGemsOrGoldUsesOneBoxAndStartsOver)
{
    struct Case
    {
        eDailyBuff kind;
        eAssetType icons;
        double gold;
        std::int64_t gems;
    };
    // Stage 1's idle reward gives 10 gold, so a gold box holds 1200.
    const Case cases[] = {{eDailyBuff::Coin, eAssetType::Coin, 1200.0, 0},
                          {eDailyBuff::Gem, eAssetType::Gem, 0.0, 500}};
    for (const Case& c : cases)
    {
        Load(4);
        world.coins.spawned.clear();
        const double gold = Data().Gold();
        const std::int64_t gems = Data().Gem();
        // 120 times the idle reward: 120 x 10 = 1200.
        EXPECT_EQ(Reward().CoinAmount(), 1200.0);
        PlayUntilSpawn();
        Reward().Remove();
        // Counted after Remove, so the check further down sees only the removal that the claim
        // itself announces.
        const int removedBefore = removed;
        // Remove has started the next countdown at 40. Five frames bring it to 45, so reading 40
        // after the claim proves a restart and not a clock that never moved.
        Play(5);
        Reward().OnClickDaily(c.kind);
        EXPECT_EQ(Data().DailyRewardCount(), 3);
        EXPECT_DOUBLE_EQ(Data().Gold(), gold + c.gold);
        EXPECT_EQ(Data().Gem(), gems + c.gems);
        ASSERT_EQ(world.coins.spawned.size(), 1u);
        EXPECT_EQ(world.coins.spawned[0].type, c.icons);
        EXPECT_EQ(world.coins.spawned[0].count, 30);
        EXPECT_EQ(removed, removedBefore + 1);
        // End doubles as "no box out", which is why a kind read after a claim must not be used as
        // a reward.
        EXPECT_EQ(Reward().CurrentDailiyBuffType(), eDailyBuff::End);
        EXPECT_TRUE(Reward().IsCountingDown());
        EXPECT_EQ(Reward().ElapsedTime(), 40.0f) << "the countdown started over at the claim";
    }
}

TEST_F(FloatingReward, TheBuffDelaysTheNextBoxUntilItEnds)
{
    Load(4);
    PlayUntilSpawn();
    Reward().Remove();
    Reward().OnClickDaily(eDailyBuff::CooltimeBuff);
    EXPECT_EQ(Data().DailyBuffTime(), 600.0f);
    EXPECT_TRUE(Reward().IsBuffRunning());
    EXPECT_FALSE(Reward().IsCountingDown());
    // A box tapped meanwhile does not start a countdown during the buff either.
    Reward().Remove();
    EXPECT_FALSE(Reward().IsCountingDown());
    // One second short of the buff's 600, and longer than any countdown, so the single recorded
    // box is still the one from before the claim.
    Play(599);
    EXPECT_TRUE(spawned.size() == 1u);
    EXPECT_FLOAT_EQ(Data().DailyBuffTime(), 1.0f);
    Play(1);
    EXPECT_EQ(Data().DailyBuffTime(), 0.0f);
    EXPECT_FALSE(Reward().IsBuffRunning());
    EXPECT_TRUE(Reward().IsCountingDown());
    EXPECT_GT(PlayUntilSpawn(), 0);
}

TEST_F(FloatingReward, ASavedBuffResumes)
{
    // No claim is made here: time left in the save is enough to hold the countdown back from the
    // load on.
    Load(2, 1, 30.0f);
    EXPECT_TRUE(Reward().IsBuffRunning());
    EXPECT_FALSE(Reward().IsCountingDown());
    Play(30);
    EXPECT_TRUE(Reward().IsCountingDown());
}

TEST_F(FloatingReward, TheDaysAllowanceHoldsWithTwoBoxesOpen)
{
    // The allowance drops at the claim, not when a box shows. With one box left a second can
    // therefore appear while the first is unclaimed, and the count must stop the second claim.
    Load(1);
    PlayUntilSpawn();
    Reward().Remove();
    // The first box's panel stays open while the next countdown brings a second box.
    PlayUntilSpawn();
    Reward().Remove();
    Reward().OnClickDaily(eDailyBuff::Gem);
    EXPECT_EQ(Data().DailyRewardCount(), 0);
    EXPECT_FALSE(Reward().IsCountingDown()) << "no box is left to count down to";
    const std::int64_t gems = Data().Gem();
    Reward().OnClickDaily(eDailyBuff::Gem);
    EXPECT_EQ(Data().DailyRewardCount(), 0);
    EXPECT_EQ(Data().Gem(), gems);
    EXPECT_FALSE(world.warnings.empty());
}

TEST_F(FloatingReward, AGoldBoxAtAStageWithoutIdleRewardIsKept)
{
    // Stage 2 has no idle gold, so a gold box would hold 0. The claim is refused with a warning
    // and the box stays in the allowance; a claim of End is refused the same way.
    Load(4, 2);
    EXPECT_EQ(Reward().CoinAmount(), 0.0);
    const double gold = Data().Gold();
    Reward().OnClickDaily(eDailyBuff::Coin);
    EXPECT_EQ(Data().DailyRewardCount(), 4);
    EXPECT_EQ(Data().Gold(), gold);
    Reward().OnClickDaily(eDailyBuff::End);
    EXPECT_EQ(Data().DailyRewardCount(), 4);
    EXPECT_GE(world.warnings.size(), 2u);
}

TEST_F(FloatingReward, AClaimTakesTheContentBeforeItsPanelShows)
{
    struct Case
    {
        eDailyBuff kind;
        double shown;
    };
    for (const Case& c : {Case{eDailyBuff::Gem, 500.0}, Case{eDailyBuff::CooltimeBuff, 600.0}})
    {
        Load(4);
        world.results.daily.clear();
        // Commits are cleared after the load, so the one counted below belongs to the claim.
        world.network.commits.clear();
        const std::int64_t gems = Data().Gem();
        ASSERT_TRUE(Reward().ClaimDaily(c.kind));
        // Taken and its upload scheduled before the panel shows; closing the panel adds nothing.
        EXPECT_EQ(Data().DailyRewardCount(), 3);
        EXPECT_EQ(Data().Gem(), gems + (c.kind == eDailyBuff::Gem ? 500 : 0));
        EXPECT_EQ(world.network.commits.size(), 1u);
        ASSERT_EQ(world.results.daily.size(), 1u);
        // The panel's number depends on the kind: gems gained for a gem box, seconds of buff for
        // the cooltime buff.
        EXPECT_EQ(world.results.daily[0], std::make_pair(c.kind, c.shown));
    }
    Load(4);
    world.results.daily.clear();
    const double gold = Data().Gold();
    ASSERT_TRUE(Reward().ClaimDaily(eDailyBuff::Coin));
    EXPECT_EQ(world.results.daily[0].second, Data().Gold() - gold) << "the panel shows the gold taken";

    Load(0);
    world.results.daily.clear();
    EXPECT_FALSE(Reward().ClaimDaily(eDailyBuff::Gem));
    EXPECT_TRUE(world.results.daily.empty()) << "a refused claim shows nothing";
}

} // namespace
