/*
 * Runs the research module against a small fixture tree: which researches may start, what they
 * cost in points, time or gems, and how a finished level reaches the bonuses. Load puts levels and
 * points into a save and brings up a player from it; the tests then drive the module and read the
 * results back from the same SnapshotData. Time moves only when a test advances the world's clock,
 * so remaining seconds can be compared exactly.
 */
#include "player/PlayerResearch.h"

#include "PlayerWorld.h"
#include "data/ResearchTable.h"
#include "player/SnapshotDataProperty.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace std::chrono_literals;

// The hub fixture with its research tree: 1 attack rate (x², 1000 x s, 10 x points, max 10);
// 2 tool refill time (5 x, 7200 x s, needs 1 at its maximum, max 5); 3 tool cap (25 x, max 5);
// 4 no stat (max 3); 5 research speed (25 x, needs 3 at its maximum, max 5).
const TableRegistry& ResearchTables()
{
    // Built on first use and kept until the program ends, so the reference given to each
    // ResearchWorld stays valid.
    static const TableRegistry registry = []
    {
        TableRegistry tables = player_test::HubTables();
        tables.Add<ResearchTable>();
        return tables;
    }();
    return registry;
}

class ResearchWorld : public player_test::PlayerWorld
{
public:
    ResearchWorld() : PlayerWorld(player_test::Fixture("Hub"), ResearchTables(), 7, true) {}
};

class PlayerResearchTest : public ::testing::Test
{
protected:
    // Levels and points are written inside the LoadPlayer callback, so they are part of the save
    // the player is loaded from and not later changes to a running module.
    PlayerResearch& Load(std::vector<std::pair<std::string, std::int64_t>> levels, std::int64_t points = 0)
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                for (const auto& [key, level] : levels)
                    d.ResearchLevelDictionary().insert_or_assign(key, level);
                d.SetResearchPoint(points);
            });
        return Research();
    }
    PlayerResearch& Research() { return Player::SnapshotDataProperty().Research(); }
    SnapshotData& Data() { return world.Data(); }
    // at() throws for a missing key, so a research that was never levelled fails the test and does
    // not pass as level 0.
    std::int64_t Level(const std::string& key) { return Data().ResearchLevelDictionary().at(key); }

    ResearchWorld world;
};

TEST_F(PlayerResearchTest, WithoutResearchTheLibraryToolsKeepTheirDefaults)
{
    PlayerResearch& research = Load({});
    EXPECT_EQ(research.MaxVoidnessCount(), 84);
    EXPECT_EQ(research.VoidnessRefillTime(), 900);
    EXPECT_EQ(research.GetStatus(eStatusType::AttackDamageRate), 0);
}

TEST_F(PlayerResearchTest, SavedLevelsRebuildTheBonusesAndToolValues)
{
    PlayerResearch& research = Load({{"1", 3}, {"2", 2}, {"77", 4}, {"3", 1}, {"abc", 1}});
    // Attack rate is the square of the level, so level 3 gives 9.
    EXPECT_EQ(research.GetStatus(eStatusType::AttackDamageRate), 9);
    // Refill bonus 10: 900 × (1 - 10 / 100); cap bonus 25: truncate(1.25 × 84).
    EXPECT_DOUBLE_EQ(research.VoidnessRefillTime(), 810);
    EXPECT_EQ(research.MaxVoidnessCount(), 105);
    // Researches we do not know are left out with a warning; their saved levels stay.
    EXPECT_EQ(world.warnings.size(), 2u);
    EXPECT_EQ(Level("77"), 4);
}

TEST_F(PlayerResearchTest, ALevelUpAddsTheDifferenceOfItsValues)
{
    PlayerResearch& research = Load({{"1", 3}});
    std::vector<std::pair<std::int64_t, std::int64_t>> raised;
    std::vector<float> seen;
    // The handler reads the bonus while the event is being raised. It must already be 16 (9 plus
    // the difference 4² - 3² = 7); a listener running before the module's own update would see 9.
    research.OnChangedResearch += [&](std::int64_t index, std::int64_t level)
    {
        raised.emplace_back(index, level);
        seen.push_back(research.GetStatus(eStatusType::AttackDamageRate));
    };
    int powerChanges = 0;
    Player::ChangeCombatPowerEvent() += [&](double, double) { ++powerChanges; };

    research.ResearchLevelup(1);
    EXPECT_EQ(Level("1"), 4);
    EXPECT_EQ(raised, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 4}}));
    EXPECT_EQ(seen, (std::vector<float>{16})) << "the module's own handler runs first";
    EXPECT_EQ(powerChanges, 1);
    EXPECT_EQ(world.network.commits, (std::vector<float>{1.5f}));

    // A first level adds value(1) - value(0).
    research.ResearchLevelup(3);
    EXPECT_EQ(Level("3"), 1);
    // The cap bonus goes from 0 to 25, and 84 × 1.25 = 105.
    EXPECT_EQ(research.MaxVoidnessCount(), 105);
}

TEST_F(PlayerResearchTest, AResearchWithoutAStatChangesNoBonus)
{
    PlayerResearch& research = Load({});
    int powerChanges = 0;
    Player::ChangeCombatPowerEvent() += [&](double, double) { ++powerChanges; };
    research.ResearchLevelup(4);
    EXPECT_EQ(Level("4"), 1);
    // Not even a zero entry may appear in the cache for a research that has no stat.
    EXPECT_TRUE(research.ResearchStatusCache.empty());
    EXPECT_EQ(powerChanges, 0);
}

TEST_F(PlayerResearchTest, ZeroAndUnknownResearchesAreIgnored)
{
    PlayerResearch& research = Load({});
    research.ResearchLevelup(0);
    // Checked before the next call because index 0 is ignored silently, while the unknown 99
    // leaves a warning.
    EXPECT_TRUE(world.warnings.empty());
    research.ResearchLevelup(99);
    EXPECT_TRUE(Data().ResearchLevelDictionary().empty());
    EXPECT_TRUE(world.network.commits.empty());
    EXPECT_EQ(world.warnings.size(), 1u);
}

TEST_F(PlayerResearchTest, PointsAndRequirementsDecideWhatCanBeResearched)
{
    // The cost follows the level to be reached, 10 × 10 = 100 here, so 99 points are one short.
    PlayerResearch& research = Load({{"1", 9}, {"3", 5}}, 99);
    EXPECT_FALSE(research.IsValidResearchPoint(1)) << "level 10 costs 100";
    Data().SetResearchPoint(100);
    EXPECT_TRUE(research.IsValidResearchPoint(1));
    EXPECT_FALSE(research.IsValidResearchPoint(42));

    // A requirement one level short of its maximum keeps the research locked.
    EXPECT_FALSE(research.IsRequirementMet(2));
    Data().ResearchLevelDictionary().insert_or_assign("1", 10);
    EXPECT_TRUE(research.IsRequirementMet(2));
    // "3|0|1": the 0 ends the list, so only research 3 counts.
    Data().ResearchLevelDictionary().insert_or_assign("1", 0);
    // Research 1 is at level 0 here, so research 5 would stay locked if the entry behind the 0
    // were read.
    EXPECT_TRUE(research.IsRequirementMet(5));
    EXPECT_TRUE(research.IsRequirementMet(1));
}

TEST_F(PlayerResearchTest, AStartedResearchIsPaidAndEndsSoonerWithResearchSpeed)
{
    // Research speed 25 %: the 1000 s of level 1 take 800 s.
    PlayerResearch& research = Load({{"3", 5}, {"5", 1}}, 10);
    // The speed bonus divides the time: 1000 / 1.25 = 800. Taking 25 % off would give 750.
    EXPECT_DOUBLE_EQ(research.GetResearchDuration(1), 800);
    ASSERT_TRUE(research.StartResearch(1));
    EXPECT_EQ(Data().ResearchPoint(), 0);
    EXPECT_EQ(Data().ResearchingIndex(), 1);
    EXPECT_EQ(Data().ResearchExpectedEndDate(), world.Now() + 800s);
    EXPECT_EQ(world.network.commits, (std::vector<float>{1.5f}));
    EXPECT_FALSE(research.StartResearch(3)) << "one research at a time";

    world.clock.Advance(300s);
    // The remainder comes from the stored end date and the clock: 800 - 300 = 500.
    EXPECT_DOUBLE_EQ(research.GetRemainedSeconds(), 500);
}

TEST_F(PlayerResearchTest, LockedMaximalOrUnaffordableResearchesDoNotStart)
{
    PlayerResearch& research = Load({{"3", 5}}, 9);
    // The skip test below starts research 2 with 5 points, so 9 would pay for it and only the
    // missing research 1 holds it back.
    EXPECT_FALSE(research.StartResearch(2)) << "locked";
    EXPECT_FALSE(research.StartResearch(3)) << "at its maximum";
    EXPECT_FALSE(research.StartResearch(1)) << "costs 10";
    EXPECT_FALSE(research.StartResearch(42));
    EXPECT_FALSE(research.IsResearching());
    EXPECT_EQ(Data().ResearchPoint(), 9);
}

TEST_F(PlayerResearchTest, CompletingGrantsTheLevelOnceAndCountsIt)
{
    PlayerResearch& research = Load({}, 10);
    ASSERT_TRUE(research.StartResearch(1));
    world.clock.Advance(1000s);
    EXPECT_LE(research.GetRemainedSeconds(), 0);
    EXPECT_EQ(research.CompleteResearch(), 1);
    EXPECT_EQ(Level("1"), 1);
    EXPECT_EQ(Data().ResearchCount(), 1);
    EXPECT_EQ(Data().ResearchingIndex(), 0);
    EXPECT_EQ(Data().ResearchExpectedEndDate(), world.Now());
    // The first call set the researching index back to 0, so a repeated call finds nothing to
    // finish and adds no second level.
    EXPECT_FALSE(research.CompleteResearch());
    EXPECT_EQ(Level("1"), 1);
}

TEST_F(PlayerResearchTest, FinishingAtOnceCostsFlatThenPerStartedMinute)
{
    // Up to 1200 s the price is a flat 200 gems, after that 10 for each started minute: 1201 s is
    // 21 started minutes, 210 gems. Both rules give 200 at exactly 20 minutes, so the price does
    // not jump there.
    const std::pair<double, std::int64_t> prices[] = {{1199, 200}, {1200, 200}, {1201, 210}, {3600, 600}};
    for (const auto& [seconds, gems] : prices)
        EXPECT_EQ(PlayerResearch::GetCompletePrice(seconds), gems) << seconds;

    PlayerResearch& research = Load({}, 10);
    ASSERT_TRUE(research.StartResearch(1)); // 1000 s left
    Data().SetGem(199);
    // One gem short of the flat 200. The refusal must leave the research running, since the next
    // call finishes the same one.
    EXPECT_FALSE(research.CompleteNow());
    Data().SetGem(200);
    EXPECT_TRUE(research.CompleteNow());
    EXPECT_EQ(Data().Gem(), 0);
    EXPECT_EQ(Level("1"), 1);
}

TEST_F(PlayerResearchTest, ASkipFinishesTheLastHalfHourOrTakesHalfAnHourOff)
{
    struct Case
    {
        std::chrono::seconds elapsed;
        bool finishes;
    };
    // Research 2 takes 7200 s; at the tap 1799 s or 1800 s are left.
    for (const Case c : {Case{5401s, true}, Case{5400s, false}})
    {
        SCOPED_TRACE(c.elapsed.count());
        // Loading anew for each case keeps the levels, points and skip chances of one case out of
        // the next.
        PlayerResearch& research = Load({{"1", 10}}, 5);
        ASSERT_TRUE(research.StartResearch(2));
        world.clock.Advance(c.elapsed);
        EXPECT_TRUE(research.SkipResearchTime(2));
        EXPECT_EQ(Data().ResearchDailySkipChance(), 3);
        // Only less than 1800 s finishes at once. With 5400 s gone exactly 1800 s are left, so the
        // skip takes them all off but the research still counts as running.
        EXPECT_EQ(research.IsResearching(), !c.finishes);
        EXPECT_EQ(Data().ResearchLevelDictionary().contains("2"), c.finishes);
        if (!c.finishes)
        {
            // Nothing is left to wait for, yet the level is granted only by completing the
            // research.
            EXPECT_DOUBLE_EQ(research.GetRemainedSeconds(), 0);
        }
    }

    // The last case left research 2 running, so it is the used-up chances that refuse this skip.
    Data().SetResearchDailySkipChance(0);
    EXPECT_FALSE(Research().SkipResearchTime(2));
}

} // namespace
