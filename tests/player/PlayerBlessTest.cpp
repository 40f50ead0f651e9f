/*
 * Runs the gold, attack and cooltime blessings through starts, connected frames and loads, and
 * reads their clocks, levels and experience back from the save. A start sets the clock to 1800
 * seconds, adds experience below the top level and counts an ad. Connected updates run the clock
 * down to zero, where the blessing either ends with a false event or, with auto blessing on,
 * starts again. Every test makes or loads its player before it uses the module.
 */
#include "player/PlayerBless.h"

#include "DailyWorld.h"
#include "player/PlayerAdvertisement.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using player_test::DailyWorld;

class Blessings : public ::testing::Test
{
protected:
    PlayerBless& Bless() { return Player::SnapshotDataProperty().Bless(); }
    SnapshotData& Data() { return world.Data(); }
    // Frames of connected play of one second each.
    void Play(int seconds)
    {
        // Steps of a whole second are exact in floating point, so the tests can count frames to
        // the very one in which a blessing ends.
        for (int frame = 0; frame < seconds; ++frame)
            Player::SnapshotDataProperty().OnConnectedUpdate(1.0f);
    }
    // The gold blessing's state events, in order.
    void WatchGold()
    {
        // Only events after this call are kept, so it belongs after the player is set up and
        // before the step under test.
        Bless().OnChangedGoldBlessState.Add([this](bool on) { goldStates.push_back(on); });
    }

    DailyWorld world;
    std::vector<bool> goldStates;
};

TEST_F(Blessings, EveryStartClimbsTowardTheNextLevel)
{
    world.NewPlayer();
    WatchGold();
    struct Step
    {
        std::int64_t level, exp;
    };
    // Each level of the fixture needs three starts.
    const Step after[] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}};
    // The third start completes level 0 and puts the experience back to 0, and the fourth counts
    // on from there.
    for (const Step& step : after)
    {
        Bless().StartGoldObtainBless();
        EXPECT_EQ(Data().GoldObtainBlessLevel(), step.level);
        EXPECT_EQ(Data().GoldObtainBlessExp(), step.exp);
    }
    // Four starts in a row do not add up their time; the clock holds one duration.
    EXPECT_EQ(Data().GoldObtainBlessTime(), PlayerBless::BlessDuration);
    EXPECT_EQ(Data().AdvertisementCount(), 4) << "each start counts an ad";
    EXPECT_EQ(goldStates, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(Data().AttackDamageBlessTime(), 0.0) << "the other blessings stay as they were";
}

TEST_F(Blessings, TheTopLevelKeepsItsLevelAndExperience)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            // 29 is the top level. With 2 experience one more start would complete any level below
            // it, but here both values stay, while the clock and the ad count still move.
            d.SetCooltimeReduceBlessLevel(29);
            d.SetCooltimeReduceBlessExp(2);
        });
    Bless().StartCooltimeReduceBless();
    EXPECT_EQ(Data().CooltimeReduceBlessLevel(), 29);
    EXPECT_EQ(Data().CooltimeReduceBlessExp(), 2);
    EXPECT_EQ(Data().CooltimeReduceBlessTime(), 1800.0);
    EXPECT_EQ(Data().AdvertisementCount(), 1);
}

TEST_F(Blessings, ABlessingRunsThirtyMinutesOfConnectedPlay)
{
    world.NewPlayer();
    WatchGold();
    Bless().StartGoldObtainBless();
    // One frame short of the end: 1800 - 1799 leaves a second on the clock and no end event yet.
    Play(1799);
    EXPECT_DOUBLE_EQ(Data().GoldObtainBlessTime(), 1.0);
    EXPECT_EQ(goldStates, (std::vector<bool>{true}));
    Play(1);
    EXPECT_EQ(Data().GoldObtainBlessTime(), 0.0);
    EXPECT_FALSE(Bless().IsTicking(eBlessType::GoldObtain));
    EXPECT_EQ(goldStates, (std::vector<bool>{true, false}));
    Play(10);
    EXPECT_EQ(goldStates.size(), 2u) << "an ended blessing stays quiet";
}

TEST_F(Blessings, TheAttackBlessingMovesTheCombatPowerBothWays)
{
    world.NewPlayer();
    std::vector<std::pair<double, double>> power;
    // Added after the player is made, so the first entry is the start of the blessing and the
    // second its end.
    Player::ChangeCombatPowerEvent().Add([&](double before, double after)
                                         { power.emplace_back(before, after); });
    Bless().StartAttackDamageBless();
    ASSERT_EQ(power.size(), 1u);
    EXPECT_GT(power[0].second, power[0].first);
    Play(1800);
    ASSERT_EQ(power.size(), 2u);
    // The end must bring back the very power from before the start, with nothing of the bonus left
    // over.
    EXPECT_DOUBLE_EQ(power[1].second, power[0].first);
}

TEST_F(Blessings, AStartWhileRunningKeepsOneClock)
{
    world.NewPlayer();
    Bless().StartGoldObtainBless();
    Bless().StartGoldObtainBless();
    // If each start added a clock of its own, this second would be taken off twice and leave 1798.
    Play(1);
    EXPECT_DOUBLE_EQ(Data().GoldObtainBlessTime(), 1799.0);
}

TEST_F(Blessings, AutoBlessingRenewsInTheSameFrameWithoutAnEnd)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetAutoBless(true);
            // Only gold runs out within the ten frames. The other two need time left as well,
            // because a load with auto blessing on starts those at zero and each start would add
            // an ad.
            d.SetGoldObtainBlessTime(10.0);
            d.SetAttackDamageBlessTime(500.0);
            d.SetCooltimeReduceBlessTime(500.0);
        });
    WatchGold();
    EXPECT_EQ(Data().AdvertisementCount(), 0) << "running blessings are resumed, not started";
    // The tenth frame takes the clock to 0 and refills it at once, so listeners get a single true
    // and no false in between.
    Play(10);
    EXPECT_EQ(Data().GoldObtainBlessTime(), 1800.0);
    EXPECT_EQ(Data().GoldObtainBlessExp(), 1);
    EXPECT_EQ(Data().AdvertisementCount(), 1);
    EXPECT_EQ(goldStates, (std::vector<bool>{true}));
    Play(1);
    EXPECT_EQ(Data().GoldObtainBlessTime(), 1799.0);
}

TEST_F(Blessings, AutoBlessingStartsTheEndedOnesWhenTheSaveIsLoaded)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetAutoBless(true);
            // Gold and cooltime have no time in this save, so the load starts both and counts two
            // ads. The attack blessing goes on with its 100 seconds and gains no experience.
            d.SetAttackDamageBlessTime(100.0);
        });
    EXPECT_EQ(Data().GoldObtainBlessTime(), 1800.0);
    EXPECT_EQ(Data().AttackDamageBlessTime(), 100.0);
    EXPECT_EQ(Data().CooltimeReduceBlessTime(), 1800.0);
    EXPECT_EQ(Data().AdvertisementCount(), 2);
    EXPECT_EQ(Data().GoldObtainBlessExp(), 1);
    EXPECT_EQ(Data().AttackDamageBlessExp(), 0);
}

TEST_F(Blessings, ASavedBlessingResumesAndEndsOnTime)
{
    world.LoadPlayer([](SnapshotData& d) { d.SetGoldObtainBlessTime(100.0); });
    WatchGold();
    EXPECT_TRUE(Bless().IsTicking(eBlessType::GoldObtain));
    EXPECT_FALSE(Bless().IsTicking(eBlessType::AttackDamage));
    Play(99);
    // Resuming is not a start: it raises no event and, as checked below, counts no ad.
    EXPECT_TRUE(goldStates.empty());
    Play(1);
    EXPECT_EQ(goldStates, (std::vector<bool>{false}));
    EXPECT_EQ(Data().AdvertisementCount(), 0);
}

TEST_F(Blessings, BuyingTheAutoBlessingStartsOnlyTheIdleOnes)
{
    world.LoadPlayer([](SnapshotData& d) { d.SetAttackDamageBlessTime(50.0); });
    // The purchase flag goes into the save before the call. The call then starts the two blessings
    // at zero and leaves the running one at 50 seconds, not refilled.
    Data().SetAutoBless(true);
    Bless().OnPurChaseAutoBless();
    EXPECT_EQ(Data().GoldObtainBlessTime(), 1800.0);
    EXPECT_EQ(Data().AttackDamageBlessTime(), 50.0);
    EXPECT_EQ(Data().CooltimeReduceBlessTime(), 1800.0);
    EXPECT_EQ(Data().AdvertisementCount(), 2);
}

TEST_F(Blessings, ClocksStandStillWhileOffline)
{
    world.NewPlayer();
    Bless().StartGoldObtainBless();
    // Only connected frames count; a call for one blessing leaves the others alone.
    Bless().OnUpdateAttackDamageBless(5.0f);
    // This blessing was never started, so an update must leave its clock at 0 and not take it
    // below.
    EXPECT_EQ(Data().AttackDamageBlessTime(), 0.0);
    Bless().OnUpdateGoldObatinBless(5.0f);
    EXPECT_DOUBLE_EQ(Data().GoldObtainBlessTime(), 1795.0);
}

} // namespace
