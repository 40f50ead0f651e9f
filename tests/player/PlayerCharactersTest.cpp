/*
 * Feeds mana stones to heroes and checks the experience, levels, mastery points and passives that
 * follow. SetExp spends stones from the save, raises their experience by the CharacterExp passive,
 * and pays for levels one after another, with a mastery point for each. Levels and experience sit
 * in save dictionaries keyed by the hero's number as text. CharacterPassiveCache sums the passives
 * of the heroes; a load fills it from the saved levels, and both experience and combat power draw
 * on it.
 */
#include "player/PlayerCharacters.h"

#include "PlayerWorld.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using player_test::HubWorld;

class Heroes : public ::testing::Test
{
protected:
    PlayerCharacters& Characters() { return Player::SnapshotDataProperty().Characters(); }
    // The hero must already have an entry in the dictionary, so this is for owned heroes only.
    std::int64_t Level(const char* hero) { return world.Data().CharacterLevelDictionary().at(hero); }
    std::int64_t Exp(const char* hero) { return world.Data().CharacterExpDictionary().at(hero); }

    HubWorld world;
};

TEST_F(Heroes, ExperienceNeededPerLevel)
{
    // Each pair is a level and the experience it takes to leave it: 30 leads from level 1 to 2.
    const std::pair<std::int64_t, std::int64_t> needs[] = {{1, 30},  {2, 34},   {3, 38},
                                                           {10, 64}, {50, 213}, {99, 396}};
    for (const auto& [level, need] : needs)
        EXPECT_EQ(PlayerCharacters::RequiredExp(level), need) << "level " << level;
}

TEST_F(Heroes, StonesFeedLevelsAndMasteryPoints)
{
    struct Case
    {
        const char* what;
        // The number fed is what the caller asks for and may be more than the stones held.
        std::int64_t level, exp, stones, fed;
        float expBonus; // CharacterExp percent
        std::int64_t levelAfter, expAfter, masteryPoints, stonesLeft;
    };
    // A stone gives 50 experience. From level 1 that pays the 30 and leaves level 2 with 20;
    // doubled to 100 it pays 30 and 34 and leaves level 3 with 36. Asking for 5 with 2 held spends
    // the 2 and ends at the same 36.
    const Case cases[] = {
        {"one stone", 1, 0, 1, 1, 0.0f, 2, 20, 1, 0},
        {"twice the experience climbs two levels", 1, 0, 1, 1, 100.0f, 3, 36, 2, 0},
        {"more stones asked than held", 1, 0, 2, 5, 0.0f, 3, 36, 2, 0},
        {"the top level takes no stone", 100, 7, 3, 3, 0.0f, 100, 7, 0, 3},
        {"no stone, nothing happens", 1, 0, 0, 1, 0.0f, 1, 0, 0, 0},
        // At 99 the hero's own passive doubles what a stone gives.
        {"experience beyond the top level stays", 99, 340, 1, 1, 0.0f, 100, 44, 1, 0},
    };
    // In the last case one stone gives 100, so 340 + 100 - 396 leaves 44 at level 100, which is
    // kept although no level follows.
    for (const Case& c : cases)
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                d.SetCharacterLevelDictionary({{"1", c.level}});
                d.SetCharacterExpDictionary({{"1", c.exp}});
                d.SetLibraryManaStoneCount(c.stones);
            });
        // The load fills the cache from the saved levels, so the bonus has to be put in
        // afterwards.
        if (c.expBonus != 0.0f)
            Characters().CharacterPassiveCache[eStatusType::CharacterExp] = c.expBonus;
        Characters().SetExp(1, c.fed);
        EXPECT_EQ(Level("1"), c.levelAfter) << c.what;
        EXPECT_EQ(Exp("1"), c.expAfter) << c.what;
        EXPECT_EQ(world.Data().MasteryPoint(), c.masteryPoints) << c.what;
        EXPECT_EQ(world.Data().LibraryManaStoneCount(), c.stonesLeft) << c.what;
    }
}

TEST_F(Heroes, EventsOfOneStone)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetCharacterLevelDictionary({{"1", 1}});
            d.SetLibraryManaStoneCount(1);
        });
    Characters().CharacterPassiveCache[eStatusType::CharacterExp] = 100.0f;
    std::vector<std::string> events;
    Characters().OnChangedExp.Add([&](std::int64_t hero, std::int64_t exp)
                                  { events.push_back(fmt::format("exp {} {}", hero, exp)); });
    Characters().OnChangedCharacterLevelEvent.Add(
        [&](std::int64_t hero, std::int64_t level)
        { events.push_back(fmt::format("level {} {}", hero, level)); });
    Characters().SetExp(1, 1);
    // Experience is reported once, as the 100 before any level is paid for, and then each level
    // gained gets its own event in rising order.
    EXPECT_EQ(events, (std::vector<std::string>{"exp 1 100", "level 1 2", "level 1 3"}));
}

TEST_F(Heroes, ReachingAPassiveLevelUnlocksItOnce)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            // Five stones add 250 to the saved 100, enough to climb two levels in one call. A
            // passive level lies on the way, and the second climb must not report it again.
            d.SetCharacterLevelDictionary({{"1", 24}});
            d.SetCharacterExpDictionary({{"1", 100}});
            d.SetLibraryManaStoneCount(5);
        });
    std::vector<std::int64_t> passives;
    Characters().OnChangedPassive.Add([&](std::int64_t, std::int64_t passive)
                                      { passives.push_back(passive); });
    int powerChanges = 0;
    Player::ChangeCombatPowerEvent().Add([&](double, double) { ++powerChanges; });
    // Read before the stones are fed, as the base for the 10 % rise checked below.
    const double power = Player::GetCombatPower();

    Characters().SetExp(1, 5);
    EXPECT_EQ(Level("1"), 26);
    EXPECT_EQ(passives, std::vector<std::int64_t>{0});
    // Hero 1's first passive raises the attack rate by 10 %.
    EXPECT_FLOAT_EQ(Characters().CharacterPassiveCache.at(eStatusType::AttackDamageRate), 10.0f);
    // Two levels were gained but the power changed once, so it is the passive that moves it and
    // not the level.
    EXPECT_EQ(powerChanges, 1);
    EXPECT_NEAR(world.Data().CombatPower(), power * 1.1, power * 1e-6);
}

TEST_F(Heroes, PassivesOfSavedHeroesAddUpAtStart)
{
    world.LoadPlayer([](SnapshotData& d) { d.SetCharacterLevelDictionary({{"1", 75}, {"2", 35}}); });
    const auto& cache = Characters().CharacterPassiveCache;
    // Hero 1: attack rate 10, HP rate 20, experience 100, gold 50; hero 2: skill damage 10, range 10.
    EXPECT_FLOAT_EQ(cache.at(eStatusType::AttackDamageRate), 10.0f);
    EXPECT_FLOAT_EQ(cache.at(eStatusType::HPRate), 20.0f);
    EXPECT_FLOAT_EQ(cache.at(eStatusType::CharacterExp), 100.0f);
    EXPECT_FLOAT_EQ(cache.at(eStatusType::GoldObtain), 50.0f);
    EXPECT_FLOAT_EQ(cache.at(eStatusType::SkillDamage), 10.0f);
    EXPECT_FLOAT_EQ(cache.at(eStatusType::AttackRange), 10.0f);
    // The six passives are of different kinds, so the size shows that nothing beyond those listed
    // was added.
    EXPECT_EQ(cache.size(), 6u);
    // The cache holds percent while the getter returns a factor: 1 + 100 / 100 = 2.
    EXPECT_FLOAT_EQ(Player::GetCharacterExp(), 2.0f);
}

TEST_F(Heroes, AddCharacterGrantsAndShowsTheHero)
{
    world.NewPlayer();
    Characters().AddCharacter(2);
    EXPECT_EQ(Level("2"), 1);
    EXPECT_EQ(Exp("2"), 0);
    EXPECT_EQ(world.results.characters, std::vector<std::int64_t>{2});
    EXPECT_EQ(world.tagPanel.refreshes, 1);
    EXPECT_FALSE(Characters().IsPossibleSetExp(2)) << "no stones";
    // Hero 3 has no entry in the dictionaries, and the query must answer false for it all the
    // same.
    EXPECT_FALSE(Characters().IsPossibleSetExp(3)) << "not owned";
}

} // namespace
