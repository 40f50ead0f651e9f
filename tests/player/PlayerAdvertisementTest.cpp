/*
 * Checks how the ad count in the save becomes a VIP level, and what that level does to events,
 * combat power and the attack and HP factors. A test builds its DailyWorld first, loads a save
 * with a chosen count and only then reaches the module through the global player property.
 * Handlers are added after the load, so their counters hold just what the watched ads cause.
 */
#include "player/PlayerAdvertisement.h"

#include "DailyWorld.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using player_test::DailyWorld;

PlayerAdvertisement& Ads()
{
    return Player::SnapshotDataProperty().Advertisement();
}

TEST(PlayerAdvertisement, LevelByWatchedAds)
{
    DailyWorld world;
    // A level takes 50 ads, rounded down and held between 0 and 10: 149 ads give 2, 600 give 10
    // and not 12, and a negative count gives 0.
    const std::pair<std::int64_t, int> cases[] = {{0, 0},    {49, 0},   {50, 1}, {149, 2},
                                                  {500, 10}, {600, 10}, {-3, 0}};
    for (const auto& [ads, level] : cases)
    {
        world.LoadPlayer([&](SnapshotData& d) { d.SetAdvertisementCount(ads); });
        EXPECT_EQ(Ads().GetVIPLevel(), level) << ads << " ads";
        EXPECT_EQ(Ads().VIPLevel(), level) << ads << " ads, as built";
    }
}

TEST(PlayerAdvertisement, TheFiftiethAdRaisesTheLevelAndTheCombatPower)
{
    DailyWorld world;
    world.LoadPlayer([](SnapshotData& d) { d.SetAdvertisementCount(48); });
    int levelEvents = 0;
    int expEvents = 0;
    Ads().OnChangedVIPLevel.Add([&] { ++levelEvents; });
    Ads().OnChangedVIPExp.Add([&] { ++expEvents; });
    std::vector<std::pair<double, double>> power;
    Player::ChangeCombatPowerEvent().Add([&](double before, double after)
                                         { power.emplace_back(before, after); });

    // Ad 49 is one short of the level, so only the experience event fires and the combat power
    // stays untouched.
    Ads().WatchedAdvertisement();
    EXPECT_EQ(Ads().VIPLevel(), 0);
    EXPECT_EQ(levelEvents, 0);
    EXPECT_EQ(expEvents, 1);
    EXPECT_TRUE(power.empty());

    Ads().WatchedAdvertisement();
    EXPECT_EQ(world.Data().AdvertisementCount(), 50);
    EXPECT_EQ(Ads().VIPLevel(), 1);
    EXPECT_EQ(levelEvents, 1);
    EXPECT_EQ(expEvents, 2);
    ASSERT_EQ(power.size(), 1u);
    EXPECT_GT(power[0].second, power[0].first);
    EXPECT_EQ(world.Data().CombatPower(), power[0].second);
}

TEST(PlayerAdvertisement, TheTopLevelStaysAtTen)
{
    DailyWorld world;
    // 549 ads are already level 10, and the next 60 pass 550 and 600, where an uncapped level
    // would rise. The count itself goes on to 609.
    world.LoadPlayer([](SnapshotData& d) { d.SetAdvertisementCount(549); });
    int levelEvents = 0;
    Ads().OnChangedVIPLevel.Add([&] { ++levelEvents; });
    for (int ad = 0; ad < 60; ++ad)
        Ads().WatchedAdvertisement();
    EXPECT_EQ(world.Data().AdvertisementCount(), 609);
    EXPECT_EQ(Ads().VIPLevel(), 10);
    EXPECT_EQ(levelEvents, 0);
}

TEST(PlayerAdvertisement, FactorsOfTheLevel)
{
    DailyWorld world;
    world.LoadPlayer([](SnapshotData& d) { d.SetAdvertisementCount(150); });
    // 150 ads are level 3, so the results fit 0.1 of attack and 0.01 of HP per level on top of 1.
    EXPECT_FLOAT_EQ(Ads().GetAttackDamage(), 1.3f);
    EXPECT_FLOAT_EQ(Ads().GetHPRate(), 1.03f);
}

} // namespace
