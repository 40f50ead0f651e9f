/*
 * Checks the mastery tree on a small fixture tree: which nodes may be levelled, what a level costs
 * and raises, when a further node opens and what a reset hands back. A test writes node levels,
 * points and gems into a save, loads a player from it and then works through the player's mastery
 * module. A node is open when the save's level dictionary holds an entry for it, even at level 0,
 * so several checks turn on a key being present. Outcomes are read from the save, the stat cache
 * and the recorded events, sounds and warnings.
 */
#include "player/PlayerMastery.h"

#include "PlayerWorld.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using player_test::HubWorld;

// The fixture's tree: 1 opens 2, 3 and 4; 5 needs 3 and 4; 6 needs 2; gate 7 needs 2, 5 and 6; 8 and
// 9 need 7; 10 (no maximum) needs 8. Node 1 costs 10 points a level, the others 1 to 3.
class PlayerMasteryTest : public ::testing::Test
{
protected:
    // Replaces the whole level dictionary, so a node left out of it is closed. A test may call
    // this more than once, because the accessors below ask for the current player's data on each
    // call.
    void Load(SnapshotData::LongMap levels, std::int64_t points, std::int64_t gems = 0)
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                d.SetMasteryLevelDictionary(std::move(levels));
                d.SetMasteryPoint(points);
                d.SetGem(gems);
            });
    }
    PlayerMastery& Mastery() { return Player::SnapshotDataProperty().Mastery(); }
    const SnapshotData::LongMap& Levels() { return world.Data().MasteryLevelDictionary(); }

    HubWorld world;
};

TEST_F(PlayerMasteryTest, CacheIsBuiltFromTheSave)
{
    // Node 1 gives 2 % attack damage a level, so level 3 caches 6. Node 99 has no row: it adds
    // nothing and leaves one warning that names it.
    Load({{"1", 3}, {"2", 1}, {"3", 2}, {"99", 4}}, 0);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::AttackDamageRate), 6.0f);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::HPRate), 2.0f);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::CriticalDamage), 6.0f);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::Dodge), 0.0f);
    ASSERT_EQ(world.warnings.size(), 1u) << "node 99 does not exist";
    EXPECT_NE(world.warnings[0].find("99"), std::string::npos);
}

TEST_F(PlayerMasteryTest, MaxLevelCheckHoldsUpToTheMaximum)
{
    // The save may hold levels above the maximum: 2 stands at 6 of 5. The check fails for that,
    // but a level equal to the maximum still passes, so passing does not mean that a further level
    // can be bought.
    Load({{"1", 5}, {"2", 6}, {"10", 99}}, 0);
    EXPECT_TRUE(Mastery().MasteryMaxLevelCheck(1)) << "exactly at the maximum";
    EXPECT_FALSE(Mastery().MasteryMaxLevelCheck(2)) << "above it";
    EXPECT_TRUE(Mastery().MasteryMaxLevelCheck(10)) << "no maximum";
    EXPECT_TRUE(Mastery().MasteryMaxLevelCheck(3)) << "a closed node";
    EXPECT_TRUE(Mastery().MasteryRequireLevelCheck(1)) << "the root needs nothing";
    EXPECT_TRUE(Mastery().MasteryRequireLevelCheck(2));
    EXPECT_FALSE(Mastery().MasteryRequireLevelCheck(5)) << "3 and 4 are closed";
}

TEST_F(PlayerMasteryTest, LevelupPaysRaisesTheStatAndTellsInOrder)
{
    // Level 3 of node 1 costs 10 of the 25 points, which leaves 15.
    Load({{"1", 2}}, 25);
    std::vector<std::string> told;
    Mastery().OnChangedMasteryPoint.Add([&](std::int64_t points)
                                        { told.push_back("points " + std::to_string(points)); });
    Mastery().OnChangedMastery.Add(
        [&](std::int64_t node, std::int64_t level)
        {
            told.push_back("node " + std::to_string(node) + " " + std::to_string(level));
            // Read inside the handler on purpose: a listener added from outside must already find
            // the new bonus of 3 x 2 = 6 when it is told.
            EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::AttackDamageRate), 6.0f)
                << "the module's own handler runs first";
        });
    const double power = world.Data().CombatPower();

    ASSERT_TRUE(Mastery().IsPossibleMasteryLevelup(1));
    EXPECT_TRUE(Mastery().MasteryLevelup(1));
    EXPECT_EQ(Levels().at("1"), 3);
    EXPECT_EQ(world.Data().MasteryPoint(), 15);
    EXPECT_EQ(told, (std::vector<std::string>{"points 15", "node 1 3"}));
    EXPECT_EQ(world.sound.played, std::vector<std::int32_t>{PlayerMastery::LevelupSound});
    EXPECT_FLOAT_EQ(Player::GetContentsStatusCoefficient(eStatusType::AttackDamageRate), 1.06f);
    // The power was taken at level 2, whose factor is 1.04, and level 3 makes it 1.06, so the
    // quotient is the expected growth. The tolerance is relative to the power because the factors
    // are floats.
    EXPECT_NEAR(world.Data().CombatPower(), power * 1.06f / 1.04f, power * 1e-6) << "power follows";
}

TEST_F(PlayerMasteryTest, NodeOpensWhenItsLastRequirementReachesItsMaximum)
{
    // Nodes 3 and 4 are one level short of their maximum of 5, and the three level-ups take 1
    // point each. Node 5 must stay closed after the first of its two requirements is full and
    // appear, at level 0, with the second.
    Load({{"1", 5}, {"2", 0}, {"3", 4}, {"4", 4}}, 10);
    EXPECT_TRUE(Mastery().MasteryLevelup(3));
    EXPECT_FALSE(Levels().contains("5")) << "node 4 is still below its maximum";
    EXPECT_TRUE(Mastery().MasteryLevelup(2));
    EXPECT_FALSE(Levels().contains("6")) << "node 2 is at 1 of 5";
    EXPECT_TRUE(Mastery().MasteryLevelup(4));
    ASSERT_TRUE(Levels().contains("5"));
    EXPECT_EQ(Levels().at("5"), 0);
    EXPECT_FALSE(Levels().contains("7")) << "only nodes that list the levelled one open";
}

TEST_F(PlayerMasteryTest, LevelupIsRefusedWithoutChangingAnything)
{
    // Node 3 has its requirement met, since 1 is at 5, and is refused all the same because it has
    // no entry.
    Load({{"1", 5}, {"2", 0}, {"10", 0}}, 0);
    struct Case
    {
        std::int64_t node;
        const char* why;
    };
    world.Data().SetMasteryPoint(100);
    // The check says no exactly where the level-up refuses.
    for (const Case& c : {Case{1, "at its maximum"}, Case{3, "not open"}, Case{42, "no such node"}})
    {
        EXPECT_FALSE(Mastery().IsPossibleMasteryLevelup(c.node)) << c.why;
        EXPECT_FALSE(Mastery().MasteryLevelup(c.node)) << c.why;
    }
    // Node 2 is open and below its maximum, so the lack of points is the one thing left to refuse
    // it.
    world.Data().SetMasteryPoint(0);
    EXPECT_FALSE(Mastery().IsPossibleMasteryLevelup(2));
    EXPECT_FALSE(Mastery().MasteryLevelup(2)) << "no points";
    EXPECT_EQ(Levels(), (SnapshotData::LongMap{{"1", 5}, {"2", 0}, {"10", 0}}));
    EXPECT_TRUE(world.sound.played.empty());
    // Node 10 has an entry although node 8, which it needs, has none: the level-up goes by the
    // entry and does not test the requirements again.
    world.Data().SetMasteryPoint(100);
    EXPECT_TRUE(Mastery().IsPossibleMasteryLevelup(10));
    EXPECT_TRUE(Mastery().MasteryLevelup(10)) << "no maximum";
}

TEST_F(PlayerMasteryTest, ResetNeedsGemsAndSomethingToHandBack)
{
    struct Case
    {
        SnapshotData::LongMap levels;
        std::int64_t gems;
        bool possible;
        const char* why;
    };
    // A reset costs 20 gems and needs at least one learned level among the nodes it would hand
    // back. Gate 7 is finished at level 3; from then on the nodes up to it no longer count, so 8
    // and 9 at level 0 leave nothing to return. At level 2 of 3 the gate protects nothing.
    const std::vector<Case> cases{
        {{{"1", 2}}, 19, false, "19 gems"},
        {{{"1", 2}}, 20, true, "a learned node"},
        {{{"1", 0}, {"2", 0}}, 20, false, "nothing learned"},
        {{{"1", 5}, {"2", 5}, {"5", 5}, {"6", 5}, {"7", 3}, {"8", 0}, {"9", 0}},
         20,
         false,
         "nothing after the finished gate"},
        {{{"1", 5}, {"2", 5}, {"5", 5}, {"6", 5}, {"7", 3}, {"8", 1}}, 20, true, "a node after the gate"},
        {{{"1", 5}, {"2", 5}, {"5", 5}, {"6", 5}, {"7", 2}}, 20, true, "an unfinished gate counts"},
    };
    for (const Case& c : cases)
    {
        Load(c.levels, 0, c.gems);
        EXPECT_EQ(Mastery().IsPossibleReset(), c.possible) << c.why;
    }
    // A refused reset must leave both the gems and the levels as they were.
    Load({{"1", 2}}, 0, 19);
    EXPECT_FALSE(Mastery().Reset());
    EXPECT_EQ(world.Data().Gem(), 19);
    EXPECT_EQ(Levels().at("1"), 2);
}

TEST_F(PlayerMasteryTest, ResetWithoutAFinishedGateHandsBackEveryNode)
{
    // Nodes 1 to 6 learned: 3x10 + 2 + 5 + 5 + 2x2 + 1x2 points.
    Load({{"1", 3}, {"2", 2}, {"3", 5}, {"4", 5}, {"5", 2}, {"6", 1}}, 4, 25);
    std::vector<std::int64_t> told;
    Mastery().OnChangedMasteryPoint.Add([&](std::int64_t points) { told.push_back(points); });
    EXPECT_TRUE(Mastery().Reset());
    EXPECT_EQ(world.Data().MasteryPoint(), 4 + 30 + 2 + 5 + 5 + 4 + 2);
    // The refund of 48 is added to the 4 points in one step, so listeners hear a single total and
    // not one message per node.
    EXPECT_EQ(told, std::vector<std::int64_t>{52});
    EXPECT_EQ(world.Data().Gem(), 5);
    // Node 1 and the nodes that need it stay open at 0; 5 and 6 need other nodes and close.
    EXPECT_EQ(Levels(), (SnapshotData::LongMap{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}}));
    // A stat may keep its entry in the cache after the reset; what matters is that its bonus is
    // back at 0.
    for (const auto& [stat, bonus] : Mastery().MasteryStatusCache)
        EXPECT_FLOAT_EQ(bonus, 0.0f) << "stat " << static_cast<int>(stat);
}

TEST_F(PlayerMasteryTest, ResetKeepsEverythingUpToTheLastFinishedGate)
{
    Load(
        {{"1", 5}, {"2", 5}, {"3", 5}, {"4", 5}, {"5", 5}, {"6", 5}, {"7", 3}, {"8", 5}, {"9", 2}, {"10", 4}},
        0, 20);
    EXPECT_TRUE(Mastery().Reset());
    EXPECT_EQ(world.Data().MasteryPoint(), 5 + 2 + 4) << "only 8, 9 and 10 are handed back";
    const SnapshotData::LongMap expected{{"1", 5}, {"2", 5}, {"3", 5}, {"4", 5}, {"5", 5},
                                         {"6", 5}, {"7", 3}, {"8", 0}, {"9", 0}};
    EXPECT_EQ(Levels(), expected) << "8 and 9 need the gate and stay open; 10 closes";
    // With 8 and 9 at 0 and 10 closed, these 15 can come only from the nodes up to the gate, so
    // the reset must not clear the cache wholesale.
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::GoldObtain), 15.0f);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::SkillDamage), 0.0f);
}

TEST_F(PlayerMasteryTest, PointsSpentAndResetComeBackWhole)
{
    // 70 points less three levels at 10 leave 40, and the reset returns the 30 spent. The 20 gems
    // are exactly the price of that reset.
    Load({{"1", 0}}, 70, 20);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Mastery().MasteryLevelup(1));
    EXPECT_EQ(world.Data().MasteryPoint(), 40);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::AttackDamageRate), 6.0f);
    EXPECT_TRUE(Mastery().Reset());
    EXPECT_EQ(world.Data().MasteryPoint(), 70);
    EXPECT_FLOAT_EQ(Mastery().GetStatus(eStatusType::AttackDamageRate), 0.0f);
    // With a bonus of 0 the coefficient is 1, which leaves the stat unchanged.
    EXPECT_FLOAT_EQ(Player::GetContentsStatusCoefficient(eStatusType::AttackDamageRate), 1.0f);
}

} // namespace
