#include "player/PlayerPlunder.h"

#include "PlayerWorld.h"
#include "core/Culture.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderQuestTable.h"
#include "data/PlunderTable.h"
#include "data/ResearchTable.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "player/SnapshotDataProperty.h"
#include "support/EngineFixture.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
using player_test::Fixture;

// The hub fixture with its plunder tables: building 1 (Battle, 60 s, 10 per cycle, 5 exp, bronze
// upgrades 100 + 10 x), building 2 (Dark, needs level 30, silver upgrades 50 x), building 3
// (Forest, 45 s, needs level 150, 2 + level per cycle, gold upgrades 20), building 4 (no upgrade
// cost). Hero 1 is Battle, hero 2 Dark.
const TableRegistry& PlunderTables()
{
    // Built on the first call and kept for the rest of the run, so the worlds of different tests
    // are handed the same registry.
    static const TableRegistry registry = []
    {
        TableRegistry tables = player_test::HubTables();
        tables.Add<PlunderTable>();
        tables.Add<PlunderLevelTable>();
        tables.Add<PlunderQuestTable>();
        tables.Add<ResearchTable>();
        return tables;
    }();
    return registry;
}

class PlunderWorld : public player_test::PlayerWorld
{
public:
    PlunderWorld() : PlayerWorld(Fixture("Hub"), PlunderTables(), 7, true) {}
};

class PlayerPlunderTest : public ::testing::Test
{
protected:
    template <typename Edit>
    PlayerPlunder& Load(Edit&& edit)
    {
        // Cleared before the load, not after it: warnings raised while the player is built from
        // the save remain for the test to see.
        world.warnings.clear();
        world.LoadPlayer(std::forward<Edit>(edit));
        // Cleared after the load, so a test compares just the sounds its own calls play.
        world.sound.played.clear();
        return Plunder();
    }
    PlayerPlunder& Load()
    {
        return Load([](SnapshotData&) {});
    }
    PlayerPlunder& Plunder() { return Player::SnapshotDataProperty().Plunder(); }
    SnapshotData& Data() { return world.Data(); }
    // The save holds dates as text. Expected dates go through the same formatting, so they can be
    // compared as strings.
    std::string DateText(DateTime when) const { return Culture::FormatDateTime(when); }

    PlunderWorld world;
};

// ---- cached values ----

struct CacheCase
{
    // Appears in the failure output and tells which row of the table went wrong.
    const char* name;
    std::function<void(SnapshotData&)> edit;
    std::int64_t building;
    // Expected values for the building: the two caps and the two gains per cycle, for income and
    // for experience.
    double maxStorage;
    double rewardCycle;
    std::int64_t maxExp;
    std::int64_t expCycle;
};

TEST_F(PlayerPlunderTest, CachedValuesFollowBoostsCharacterAndLevel)
{
    // Base storage holds two hours: 120 cycles of 60 s or 160 of 45 s. A hero of the building's
    // type multiplies income and its storage by 1.5 but not experience. The storage boost makes
    // the cap 7 times as large, 1800 to 12600. The income boost multiplies the cycle by 2.5, 15 to
    // 37.5, and leaves the cap alone. Plunder level 51 adds 50 % to all four values, and the
    // experience of 7.5 per cycle is cut to 7 while its cap keeps the full 900.
    const CacheCase cases[] = {
        {"no character", [](SnapshotData&) {}, 1, 1200, 10, 600, 5},
        {"matching character", [](SnapshotData& d) { d.PlunderCharacters()[0] = 1; }, 1, 1800, 15, 600, 5},
        {"storage boost",
         [](SnapshotData& d)
         {
             d.PlunderCharacters()[0] = 1;
             d.SetIsPlunderMaxStoragePurchased(true);
         },
         1, 12600, 15, 600, 5},
        {"income boost",
         [](SnapshotData& d)
         {
             d.PlunderCharacters()[0] = 1;
             d.SetIsPlunderRewardPurchased(true);
         },
         1, 1800, 37.5, 600, 5},
        {"plunder level 51", [](SnapshotData& d) { d.SetPlunderPlayerLevel(51); }, 1, 1800, 15, 900, 7},
        // 100 div 30 = 3, ten levels short: 30 % off, experience truncated.
        {"hero under the required level",
         [](SnapshotData& d)
         {
             d.PlunderCharacters()[1] = 1;
             d.CharacterLevelDictionary().insert_or_assign("1", 20);
         },
         2, 840, 7, 840, 7},
        // 100 div 150 = 0: no penalty; another bonus type: no factor. 160 cycles of 3.
        {"required level above 100", [](SnapshotData& d) { d.PlunderCharacters()[2] = 1; }, 3, 480, 3, 640,
         4},
        {"hero not owned", [](SnapshotData& d) { d.PlunderCharacters()[1] = 2; }, 2, 1800, 15, 1200, 10},
    };
    for (const CacheCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The player is loaded afresh for each case, because the cached values are computed from
        // the save as it is then.
        world.LoadPlayer(c.edit);
        EXPECT_DOUBLE_EQ(Plunder().GetMaxStorage(c.building), c.maxStorage);
        EXPECT_DOUBLE_EQ(Plunder().GetRewardCycle(c.building), c.rewardCycle);
        EXPECT_EQ(Plunder().GetMaxExp(c.building), c.maxExp);
        EXPECT_EQ(Plunder().GetExpCycle(c.building), c.expCycle);
    }
    // A building that does not exist has no storage.
    EXPECT_EQ(Plunder().GetMaxStorage(9), 0);
}

TEST_F(PlayerPlunderTest, CachesChangeOnlyOnTheirTriggers)
{
    PlayerPlunder& plunder = Load();
    std::vector<double> seenByScreen;
    // Reads the cache from within the event, which shows that the new value is in place before the
    // screen is told to redraw.
    plunder.OnBuildingStatChanged_UIEvent += [&] { seenByScreen.push_back(plunder.GetRewardCycle(1)); };

    // Boosts and hero levels count as they were at the last recomputation.
    Data().SetIsPlunderRewardPurchased(true);
    EXPECT_DOUBLE_EQ(plunder.GetRewardCycle(1), 10);

    // Placing the hero is the trigger that also picks up the boost bought earlier: 10 x 1.5 x 2.5
    // = 37.5.
    Data().PlunderCharacters()[0] = 1;
    plunder.OnDisposedCharacterToBuilding(1);
    EXPECT_EQ(seenByScreen, (std::vector<double>{37.5}));
    EXPECT_EQ(world.sound.played, (std::vector<int>{20003}));

    // A plunder level gained recomputes all eight buildings.
    Data().SetIsPlunderMaxStoragePurchased(true);
    // The level is set by hand, and the call below just brings the caches up to date. Had it added
    // a level itself, the factor would be 1.02 and not 1.01.
    Data().SetPlunderPlayerLevel(2);
    plunder.PlunderPlayerLevelUp();
    EXPECT_DOUBLE_EQ(plunder.GetMaxStorage(1), 120 * 10 * 7 * 1.5 * 1.01);
    // Building 5 has no hero, so the factor 1.5 is missing here while the storage boost and the
    // level still apply.
    EXPECT_DOUBLE_EQ(plunder.GetMaxStorage(5), 120 * 10 * 7 * 1.01);
}

TEST_F(PlayerPlunderTest, HeroWithoutARowCountsAsNone)
{
    // Hero 42 is set in the building but has no table row. The building must then give its plain
    // 120 x 10, and the warning names the hero.
    PlayerPlunder& plunder = Load([](SnapshotData& d) { d.PlunderCharacters()[0] = 42; });
    EXPECT_DOUBLE_EQ(plunder.GetMaxStorage(1), 1200);
    ASSERT_FALSE(world.warnings.empty());
    EXPECT_NE(world.warnings.back().find("character 42"), std::string::npos);
}

// ---- buildings ----

TEST_F(PlayerPlunderTest, UnlockingABuildingStartsItEmptyAndAnnouncesItFirst)
{
    PlayerPlunder& plunder = Load();
    // Moves the clock away from the time of the load, so the date checked below can only have been
    // taken at the unlocking.
    world.clock.Advance(90s);
    std::vector<std::string> events;
    plunder.OnBuildingBecomeAvailableEvent +=
        [&](std::int64_t b) { events.push_back("available " + std::to_string(b)); };
    plunder.OnBuildingStatChanged += [&](std::int64_t b) { events.push_back("stat " + std::to_string(b)); };
    plunder.OnBuildingStatChanged_UIEvent += [&] { events.push_back("ui"); };

    plunder.PlunderBuildingLevelUp(4);
    // The building is announced as available before its values are reported, so a listener can set
    // it up first. At the second level that announcement is missing.
    EXPECT_EQ(events, (std::vector<std::string>{"available 4", "stat 4", "ui"}));
    EXPECT_EQ(Data().PlunderBuildingLevelDictionary().at("4"), 1);
    EXPECT_EQ(Data().PlunderBuildingAccumulatedAssets().at("4"), 0);
    EXPECT_EQ(Data().PlunderBuildingAccumulatedExp().at("4"), 0);
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("4"), DateText(world.Now()));

    events.clear();
    plunder.PlunderBuildingLevelUp(4);
    EXPECT_EQ(events, (std::vector<std::string>{"stat 4", "ui"}));
    EXPECT_EQ(Data().PlunderBuildingLevelDictionary().at("4"), 2);
    EXPECT_EQ(world.sound.played, (std::vector<int>{20001, 20001}));
}

TEST_F(PlayerPlunderTest, LevelUpIgnoresZeroAndRefusesBuildingsThatDoNotExist)
{
    PlayerPlunder& plunder = Load();
    int raised = 0;
    plunder.OnBuildingStatChanged_UIEvent += [&] { ++raised; };
    // 0 stands for no building and is passed over in silence; 9 and -3 are refused with a warning
    // each. That is why three calls leave two warnings.
    plunder.PlunderBuildingLevelUp(0);
    plunder.PlunderBuildingLevelUp(9);
    plunder.PlunderBuildingLevelUp(-3);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Data().PlunderBuildingLevelDictionary().size(), 1u);
    EXPECT_TRUE(world.sound.played.empty());
    EXPECT_EQ(world.warnings.size(), 2u);
}

TEST_F(PlayerPlunderTest, UpgradesArePaidInTheBuildingsTreasureCurrency)
{
    PlayerPlunder& plunder = Load(
        [](SnapshotData& d)
        {
            d.SetTreasureBronze(110);
            d.SetTreasureSilver(0);
            d.SetTreasureGold(19.5);
            d.PlunderBuildingLevelDictionary().insert_or_assign("3", 1);
            d.PlunderBuildingLevelDictionary().insert_or_assign("4", 1);
        });
    // 110 bronze is exactly the price at level 1, so an equal amount is enough, and paying leaves
    // nothing for a second upgrade.
    EXPECT_TRUE(plunder.IsAffordableToUpgrade(1)); // 100 + 10 at level 1
    plunder.OnCostTakenPlace(1);
    EXPECT_EQ(Data().TreasureBronze(), 0);
    EXPECT_FALSE(plunder.IsAffordableToUpgrade(1));

    // 19.5 gold falls short of 20: the amount is compared as it is, without rounding up.
    EXPECT_FALSE(plunder.IsAffordableToUpgrade(3));
    Data().SetTreasureGold(20);
    EXPECT_TRUE(plunder.IsAffordableToUpgrade(3));

    // Building 4 names no upgrade currency.
    Data().SetTreasureGold(1e9);
    // Without a currency there is nothing to pay with, so the upgrade counts as out of reach
    // however much gold there is, and a payment takes nothing.
    EXPECT_FALSE(plunder.IsAffordableToUpgrade(4));
    plunder.OnCostTakenPlace(4);
    EXPECT_EQ(Data().TreasureGold(), 1e9);
}

TEST_F(PlayerPlunderTest, CharacterSelectionRaisesItsOpenAndCloseEvents)
{
    PlayerPlunder& plunder = Load();
    std::string seen;
    plunder.OnCharacterSelectUIEnabled += [&] { seen += "open "; };
    plunder.OnCharacterSelectUIDisabled += [&] { seen += "close"; };
    plunder.CharacterSelectUI(true);
    plunder.CharacterSelectUI(false);
    EXPECT_EQ(seen, "open close");
}

// ---- income over time ----

TEST_F(PlayerPlunderTest, SettlementCountsWholeCyclesWhileAHeroWorks)
{
    // 305 s make five whole cycles of 60 s with 5 s over. A cycle brings 15 with the matching hero
    // and 5 experience, so the piles grow from 10 to 85 and from 3 to 28.
    PlayerPlunder& plunder = Load(
        [this](SnapshotData& d)
        {
            d.PlunderCharacters()[0] = 1;
            d.PlunderBuildingAccumulatedAssets().insert_or_assign("1", 10.0);
            d.PlunderBuildingAccumulatedExp().insert_or_assign("1", 3);
            d.PlunderBuildingLastReceivedDate().insert_or_assign("1", DateText(world.Now() - 305s));
        });
    const auto settled = plunder.SettleAccumulatedIncome(1);
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->Cycles, 5);
    EXPECT_DOUBLE_EQ(settled->Assets, 10 + 5 * 15);
    EXPECT_EQ(settled->Exp, 3 + 5 * 5);
    EXPECT_FLOAT_EQ(settled->GaugeSeconds, 5);
    EXPECT_FALSE(settled->IsStorageFull);
    // Piles and date go to the save together, so a later upload cannot split them.
    EXPECT_DOUBLE_EQ(Data().PlunderBuildingAccumulatedAssets().at("1"), 85);
    EXPECT_EQ(Data().PlunderBuildingAccumulatedExp().at("1"), 28);
    // The date moves on by the whole cycles: the 5 s of the next one are kept.
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("1"), DateText(world.Now() - 5s));

    // Three hours later both piles stand at their caps.
    world.clock.Advance(3h);
    const auto full = plunder.SettleAccumulatedIncome(1);
    EXPECT_DOUBLE_EQ(full->Assets, 1800);
    EXPECT_EQ(full->Exp, 600);
    EXPECT_TRUE(full->IsStorageFull);
}

// Settlements more often than a cycle lose nothing: two 50 s apart in a 60 s cycle pay one cycle.
TEST_F(PlayerPlunderTest, SettlementsShorterThanACycleAddUpToIt)
{
    PlayerPlunder& plunder = Load(
        [this](SnapshotData& d)
        {
            d.PlunderCharacters()[0] = 1;
            d.PlunderBuildingAccumulatedAssets().insert_or_assign("1", 0.0);
            d.PlunderBuildingLastReceivedDate().insert_or_assign("1", DateText(world.Now()));
        });
    // The first settlement finds no whole cycle and must leave the date where it was. If it moved
    // the date to now, these 50 s would be lost and the second settlement would find no cycle
    // either.
    world.clock.Advance(50s);
    EXPECT_EQ(plunder.SettleAccumulatedIncome(1)->Cycles, 0);
    world.clock.Advance(50s);
    const auto settled = plunder.SettleAccumulatedIncome(1);
    EXPECT_EQ(settled->Cycles, 1);
    EXPECT_DOUBLE_EQ(settled->Assets, 15);
    // 100 s are one cycle of 60 s, and the other 40 s show on the gauge.
    EXPECT_FLOAT_EQ(settled->GaugeSeconds, 40);
}

TEST_F(PlayerPlunderTest, SettlementWithoutAHeroCountsNoTime)
{
    PlayerPlunder& plunder = Load(
        [this](SnapshotData& d)
        {
            d.PlunderBuildingAccumulatedAssets().insert_or_assign("1", 10.0);
            d.PlunderBuildingLastReceivedDate().insert_or_assign("1", DateText(world.Now() - 1h));
        });
    const auto settled = plunder.SettleAccumulatedIncome(1);
    EXPECT_EQ(settled->Cycles, 0);
    EXPECT_DOUBLE_EQ(settled->Assets, 10);
    EXPECT_EQ(settled->GaugeSeconds, 0);
    // The date moves to now although nothing was earned. Otherwise a hero placed later would be
    // paid for the hour in which nobody worked.
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("1"), DateText(world.Now()));
    // A building without a level in the save yields no settlement at all, which differs from one
    // that counted 0 cycles.
    EXPECT_FALSE(plunder.SettleAccumulatedIncome(2)) << "not built";
}

TEST_F(PlayerPlunderTest, SettlementKeepsThePilesWhenTheDateCannotBeTrusted)
{
    const std::string future = DateText(world.Now() + 10min);
    PlayerPlunder& plunder = Load(
        [&](SnapshotData& d)
        {
            // Both buildings get a hero, so that it is the date, and not an idle building, that
            // keeps the cycles at 0.
            d.PlunderCharacters()[0] = 1;
            d.PlunderCharacters()[4] = 1;
            d.PlunderBuildingAccumulatedAssets().insert_or_assign("1", 10.0);
            d.PlunderBuildingLastReceivedDate().insert_or_assign("1", future);
            d.PlunderBuildingLevelDictionary().insert_or_assign("5", 1);
            d.PlunderBuildingAccumulatedAssets().insert_or_assign("5", 10.0);
            d.PlunderBuildingLastReceivedDate().insert_or_assign("5", "not a date");
        });
    // A date after now loses nothing and counts nothing; the building produces again from now.
    const auto behind = plunder.SettleAccumulatedIncome(1);
    EXPECT_DOUBLE_EQ(behind->Assets, 10);
    EXPECT_EQ(behind->Cycles, 0);
    EXPECT_EQ(behind->GaugeSeconds, 0);
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("1"), DateText(world.Now()));
    // Since the date was set back to now, the next cycle is complete after a minute. Left ten
    // minutes ahead, the building would stand still until the clock had caught up.
    world.clock.Advance(61s);
    EXPECT_EQ(plunder.SettleAccumulatedIncome(1)->Cycles, 1);

    // Text that cannot be read as a date is treated alike: the pile of 10 stays, the date becomes
    // now, and the warning quotes the text.
    EXPECT_DOUBLE_EQ(plunder.SettleAccumulatedIncome(5)->Assets, 10);
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("5"), DateText(world.Now()));
    ASSERT_FALSE(world.warnings.empty());
    EXPECT_NE(world.warnings.back().find("not a date"), std::string::npos);
}

TEST_F(PlayerPlunderTest, StoredPilesKeepTheCycleUnderWayAndAreNotCountedAgain)
{
    PlayerPlunder& plunder = Load([](SnapshotData& d) { d.PlunderCharacters()[0] = 1; });
    // The screen grew the pile to 150 and is 30 s into the next cycle when it closes.
    plunder.StoreAccumulatedIncome(1, 150, 50, 30);
    world.clock.Advance(31s);
    const auto settled = plunder.SettleAccumulatedIncome(1);
    EXPECT_EQ(settled->Cycles, 1);
    EXPECT_DOUBLE_EQ(settled->Assets, 165);
    EXPECT_EQ(settled->Exp, 55);

    // Emptying the piles also starts a new cycle from now, so time from before the collection is
    // not paid afterwards.
    plunder.ClearAccumulatedIncome(1);
    EXPECT_EQ(Data().PlunderBuildingAccumulatedAssets().at("1"), 0);
    EXPECT_EQ(Data().PlunderBuildingAccumulatedExp().at("1"), 0);
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("1"), DateText(world.Now()));
}

// ---- collection and plunder level ----

TEST_F(PlayerPlunderTest, DirectCollectionGainsEveryLevelWithItsReward)
{
    // The bar starts at 30 and receives 250. Of the 280, level 5 takes 100 and level 6 takes 120,
    // and 60 remain. The rewards belong to the levels reached, 6 and 7, not to those left.
    PlayerPlunder& plunder = Load(
        [](SnapshotData& d)
        {
            d.SetPlunderPlayerLevel(5);
            d.SetPlunderExpPoint(30);
            d.SetTreasureBronze(0);
            d.SetGem(0);
        });
    int levelEvents = 0;
    plunder.OnPlayerPlunderLevelChanged += [&] { ++levelEvents; };
    int completed = 0;
    plunder.OnIncomeTakenPlaceWithoutResultUI(eAssetType::TreasureBronze, 40, 250, true,
                                              [&] { ++completed; });

    // 70 to leave level 5, 120 to leave level 6, 60 left in level 7.
    EXPECT_EQ(Data().PlunderPlayerLevel(), 7);
    EXPECT_EQ(Data().PlunderExpPoint(), 60);
    EXPECT_EQ(Data().TreasureBronze(), 40 + 11); // reward of level 6
    EXPECT_EQ(Data().Gem(), 7);                  // reward of level 7
    EXPECT_EQ(levelEvents, 2);
    // The callback runs once for the whole collection, however many levels it brought.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(world.sound.played, (std::vector<int>{10004, 20001, 20001}));
    // This form grants the same rewards without showing a panel.
    EXPECT_TRUE(world.results.plunderLevelUps.empty());
}

TEST_F(PlayerPlunderTest, DirectCollectionOfAllBuildingsPaysEveryCurrency)
{
    PlayerPlunder& plunder = Load(
        [](SnapshotData& d)
        {
            d.SetTreasureBronze(0);
            d.SetTreasureSilver(0);
            d.SetTreasureGold(0);
        });
    // Currencies and amounts are matched by position, while the experience is one sum for the
    // whole list. An entry that is no plunder currency is skipped with a warning and does not stop
    // the others. The callback may be null.
    plunder.OnIncomeTakenPlaceWithoutResultUI(
        {eAssetType::TreasureBronze, eAssetType::TreasureSilver, eAssetType::Gem}, {150.0, 20.0, 5.0}, 40,
        true, nullptr);
    EXPECT_EQ(Data().TreasureBronze(), 150);
    EXPECT_EQ(Data().TreasureSilver(), 20);
    EXPECT_EQ(Data().PlunderExpPoint(), 40);
    EXPECT_EQ(world.warnings.size(), 1u) << "gems are no plunder income";
}

TEST_F(PlayerPlunderTest, TheTopLevelKeepsAFullBarAndGrantsNothing)
{
    PlayerPlunder& plunder = Load(
        [](SnapshotData& d)
        {
            // Level 100 needs 500 to fill. 450 + 80 would be 530, so the bar stops at 500 and no
            // level or reward follows, while the silver is still paid.
            d.SetPlunderPlayerLevel(100);
            d.SetPlunderExpPoint(450);
            d.SetGem(0);
        });
    plunder.OnIncomeTakenPlaceWithoutResultUI(eAssetType::TreasureSilver, 5, 80, true, nullptr);
    EXPECT_EQ(Data().PlunderExpPoint(), 500);
    EXPECT_EQ(Data().PlunderPlayerLevel(), 100);
    EXPECT_EQ(Data().Gem(), 0);
    EXPECT_EQ(Data().TreasureSilver(), 5);
}

TEST_F(PlayerPlunderTest, AboveTheTopLevelNothingIsApplied)
{
    // One level past the top: the 80 experience must not reach the bar.
    PlayerPlunder& plunder = Load([](SnapshotData& d) { d.SetPlunderPlayerLevel(101); });
    Data().SetPlunderExpPoint(0);
    plunder.OnIncomeTakenPlaceWithoutResultUI(eAssetType::TreasureGold, 1, 80, true, nullptr);
    EXPECT_EQ(Data().PlunderExpPoint(), 0);
}

TEST_F(PlayerPlunderTest, LevelRewardsGrantWhatTheyName)
{
    PlayerPlunder& plunder = Load(
        [](SnapshotData& d)
        {
            d.SetGem(0);
            d.SetVoidnessCount(0);
        });
    // The fields are the level, the kind of reward and its value. For this kind the value is the
    // number of the building to unlock, and 0 unlocks none, so buildings 1 and 3 are the two
    // entries counted below.
    plunder.OnReceivedLevelUpReward({2, ePlunderRewardType::Plunder, 3});
    EXPECT_EQ(Data().PlunderBuildingLevelDictionary().at("3"), 1);
    plunder.OnReceivedLevelUpReward({2, ePlunderRewardType::Plunder, 0});
    EXPECT_EQ(Data().PlunderBuildingLevelDictionary().size(), 2u);

    plunder.OnReceivedLevelUpReward({3, ePlunderRewardType::Gem, 12});
    // ResearchTool and type 12 add to the same counter, 3 + 2 = 5.
    plunder.OnReceivedLevelUpReward({4, ePlunderRewardType::ResearchTool, 3});
    plunder.OnReceivedLevelUpReward({5, static_cast<ePlunderRewardType>(12), 2});
    plunder.OnReceivedLevelUpReward({6, ePlunderRewardType::Gold, 4});
    EXPECT_EQ(Data().Gem(), 12);
    EXPECT_EQ(Data().VoidnessCount(), 5);
    EXPECT_EQ(Data().TreasureGold(), 4);

    // A box is one box, whatever its value.
    plunder.OnReceivedLevelUpReward({7, ePlunderRewardType::RewardBox2, 5});
    ASSERT_EQ(world.results.boxes.size(), 1u);
    EXPECT_EQ(world.results.boxes[0].first, eAssetType::RewardBox2);
}

// ---- quests ----

TEST_F(PlayerPlunderTest, BuildingQuestsNeedTheBuildingAtTheirLevel)
{
    // The building is missing, then one level short, then exactly at level 10: a missing building
    // must read as not reached, and equality is enough.
    PlayerPlunder& plunder = Load(); // quest 1: building 3 at level 10
    EXPECT_FALSE(plunder.IsPlunderQuestCompletable());
    Data().PlunderBuildingLevelDictionary().insert_or_assign("3", 9);
    EXPECT_FALSE(plunder.IsPlunderQuestCompletable());
    Data().PlunderBuildingLevelDictionary().insert_or_assign("3", 10);
    EXPECT_TRUE(plunder.IsPlunderQuestCompletable());

    Data().SetPlunderQuestIndex(2); // plunder level 5
    Data().SetPlunderPlayerLevel(4);
    EXPECT_FALSE(plunder.IsPlunderQuestCompletable());
    Data().SetPlunderPlayerLevel(5);
    EXPECT_TRUE(plunder.IsPlunderQuestCompletable());

    // This check handles building quests. Asked about a quest for the plunder level, it answers
    // no, whatever the level.
    EXPECT_FALSE(plunder.QuestConditionCheck_BuildingTypeValue(ePlunderQuestType::PlunderLevel, 1));
}

TEST_F(PlayerPlunderTest, CompletingAQuestShowsAndGrantsItsRewardThenMovesOn)
{
    PlayerPlunder& plunder = Load([](SnapshotData& d) { d.SetTreasureBronze(0); });
    int redraws = 0;
    plunder.OnBuildingQuestCompleted_UIEvent += [&] { ++redraws; };
    // The quest's condition is not met here, as building 3 is not built, and the reward is granted
    // all the same. Completing goes by the quest index, so the caller has to ask
    // IsPlunderQuestCompletable first.
    plunder.OnPlunderQuestCompleted();
    EXPECT_EQ(Data().TreasureBronze(), 100);
    EXPECT_EQ(Data().PlunderQuestIndex(), 2);
    EXPECT_EQ(world.results.plunderQuests,
              (std::vector<std::pair<eAssetType, std::int64_t>>{{eAssetType::TreasureBronze, 100}}));
    EXPECT_EQ(world.sound.played, (std::vector<int>{10004}));
    EXPECT_EQ(redraws, 1);

    // The last quest's box reward grants nothing, but the chain still moves on.
    Data().SetPlunderQuestIndex(4);
    const std::int64_t gems = Data().Gem();
    plunder.OnPlunderQuestCompleted();
    EXPECT_EQ(Data().PlunderQuestIndex(), 5);
    EXPECT_EQ(Data().Gem(), gems);
    EXPECT_TRUE(world.results.boxes.empty());

    // Past the last quest there is nothing to complete.
    EXPECT_FALSE(plunder.IsPlunderQuestCompletable());
    // Beyond the last quest the call does nothing: the index stays at 5 and no redraw follows, so
    // the count remains 2.
    plunder.OnPlunderQuestCompleted();
    EXPECT_EQ(Data().PlunderQuestIndex(), 5);
    EXPECT_EQ(redraws, 2);
}

TEST_F(PlayerPlunderTest, QuestRewardsShowAsTheirAsset)
{
    // The currencies and gems show as themselves. The other kinds tested, a building and a box
    // among them, share Voidness as their display asset.
    const std::pair<ePlunderRewardType, eAssetType> cases[] = {
        {ePlunderRewardType::Bronze, eAssetType::TreasureBronze},
        {ePlunderRewardType::Silver, eAssetType::TreasureSilver},
        {ePlunderRewardType::Gold, eAssetType::TreasureGold},
        {ePlunderRewardType::Gem, eAssetType::Gem},
        {ePlunderRewardType::ResearchTool, eAssetType::Voidness},
        {ePlunderRewardType::Plunder, eAssetType::Voidness},
        {ePlunderRewardType::RewardBox3, eAssetType::Voidness},
    };
    for (const auto& [reward, asset] : cases)
        EXPECT_EQ(PlayerPlunder::GetQuestRewardAssetType(reward), asset) << static_cast<int>(reward);
}

// ---- collection with result panels ----

struct Host : engine::Behaviour
{
};

// Runs the collecting coroutine on a real behaviour and steps the engine frame by frame. The
// player starts at level 5 with 30 experience, so a collection of 250 gives two levels and leaves
// 60.
class PlunderRoutineTest : public testing_support::EngineFixture
{
protected:
    PlunderRoutineTest()
    {
        world.LoadPlayer(
            [](SnapshotData& d)
            {
                d.SetPlunderPlayerLevel(5);
                d.SetPlunderExpPoint(30);
                d.SetTreasureBronze(0);
            });
    }
    PlayerPlunder& Plunder() { return Player::SnapshotDataProperty().Plunder(); }
    SnapshotData& Data() { return world.Data(); }
    RecordingResultView& Results() { return world.results; }
    // The routine watches this flag to learn whether a panel is open. Clearing it plays the part
    // of the user closing the panel.
    void ClosePanel() { Results().plunderLayerEnabled = false; }

    PlunderWorld world;
    // The engine comes up in the base class, before this member is initialised, so the object can
    // be created here. The game object holds the behaviour, and the fixture keeps a reference.
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();
    int completed = 0;
};

TEST_F(PlunderRoutineTest, EachLevelGetsItsOwnPanelAfterTheIncomePanelCloses)
{
    // The routine runs up to its first wait within this call, so the income is paid and its panel
    // requested before a frame has passed.
    host.StartCoroutine(
        Plunder().OnIncomeTakenPlace(eAssetType::TreasureBronze, 40, 250, true, [this] { ++completed; }));
    EXPECT_EQ(Data().TreasureBronze(), 40);
    ASSERT_EQ(Results().plunderRewards.size(), 1u);
    EXPECT_EQ(Results().plunderRewards[0].exp, 250);

    Frames(5);
    EXPECT_TRUE(Results().plunderLevelUps.empty()) << "waits while the income panel is open";
    EXPECT_EQ(Data().PlunderPlayerLevel(), 5);

    // The routine notices the closed panel on a later frame; a few frames are run so that the test
    // does not depend on which one.
    ClosePanel();
    Frames(3);
    ASSERT_EQ(Results().plunderLevelUps.size(), 1u);
    EXPECT_EQ(Results().plunderLevelUps[0].PlayerLevel, 6);
    EXPECT_EQ(Results().plunderLevelUps[0].RewardType, ePlunderRewardType::Bronze);
    EXPECT_EQ(Results().plunderLevelUps[0].RewardValue, 11);
    // Granted and its upload scheduled before the panel shows; the panel only presents it.
    EXPECT_EQ(Data().TreasureBronze(), 51);
    EXPECT_EQ(world.network.commits.size(), 1u);

    // An open panel holds the routine back: more frames bring neither the next level nor its
    // panel.
    Frames(5);
    EXPECT_EQ(Results().plunderLevelUps.size(), 1u);
    ClosePanel();
    Frames(3);
    ASSERT_EQ(Results().plunderLevelUps.size(), 2u);
    EXPECT_EQ(Results().plunderLevelUps[1].PlayerLevel, 7);
    EXPECT_EQ(completed, 0);

    // The callback comes after the last panel has closed, not when the last level is reached.
    ClosePanel();
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Data().PlunderPlayerLevel(), 7);
    EXPECT_EQ(Data().PlunderExpPoint(), 60);
}

// The experience is saved with the income, before any panel: quit while the panels show (the
// routine never resumes), and the next collection takes the levels it holds.
TEST_F(PlunderRoutineTest, TheExperienceIsOnTheSavedBarWhileThePanelsShow)
{
    engine::Coroutine routine =
        host.StartCoroutine(Plunder().OnIncomeTakenPlace(eAssetType::TreasureBronze, 40, 250, true, {}));
    EXPECT_EQ(Data().TreasureBronze(), 40);
    EXPECT_EQ(Data().PlunderExpPoint(), 30 + 250) << "past level 5's 100 until the levels show";
    ClosePanel();
    Frames(3);
    ASSERT_EQ(Results().plunderLevelUps.size(), 1u);
    EXPECT_EQ(Data().PlunderPlayerLevel(), 6);
    // Level 5 took its 100 from the bar. The 180 left still hold level 6's 120, which the stopped
    // routine will not take.
    EXPECT_EQ(Data().PlunderExpPoint(), 180);

    host.StopCoroutine(routine);
    // Collecting nothing is enough to take the waiting level: 180 less 120 leaves 60 at level 7.
    Plunder().OnIncomeTakenPlaceWithoutResultUI(eAssetType::TreasureBronze, 0, 0, true, {});
    EXPECT_EQ(Data().PlunderPlayerLevel(), 7);
    EXPECT_EQ(Data().PlunderExpPoint(), 60);
}

TEST_F(PlunderRoutineTest, CollectingAllListsTheIncomesAndWaitsForRewardBoxes)
{
    Data().SetPlunderExpPoint(90); // 10 to level 6, then 5 into it
    host.StartCoroutine(Plunder().OnIncomeTakenPlace({eAssetType::TreasureBronze, eAssetType::TreasureGold},
                                                     {3.0, 4.0}, 15, true, [this] { ++completed; }));
    EXPECT_EQ(Data().TreasureBronze(), 3);
    EXPECT_EQ(Data().TreasureGold(), 4);
    ASSERT_EQ(Results().plunderRewards.size(), 1u);
    EXPECT_EQ(Results().plunderRewards[0].types.size(), 2u);

    ClosePanel();
    Frames(3);
    ASSERT_EQ(Results().plunderLevelUps.size(), 1u);
    // The level-up panel hands over to a reward-box panel.
    ClosePanel();
    // Set right after the panel is closed, with no frame between, so the routine does not see a
    // moment without an open panel. It has to wait for both flags before it reports completion.
    Results().rewardBoxLayerEnabled = true;
    Frames(5);
    EXPECT_EQ(completed, 0);
    Results().rewardBoxLayerEnabled = false;
    Frames(3);
    EXPECT_EQ(completed, 1);
    // 90 + 15 fill the 100 of level 5 and leave 5.
    EXPECT_EQ(Data().PlunderExpPoint(), 5);
}

TEST_F(PlunderRoutineTest, BuildingsAndBoxesAreGrantedBeforeTheirPanelsShow)
{
    // Level 2 unlocks building 2, level 3 gives a reward box: each is in the save, with its upload
    // scheduled, while its panel shows, so a quit there loses nothing.
    Data().SetPlunderPlayerLevel(1);
    Data().SetPlunderExpPoint(0);
    // Makes sure building 2 is not in the save yet, so that finding it later proves the reward was
    // granted.
    Data().PlunderBuildingLevelDictionary().erase("2");
    host.StartCoroutine(Plunder().OnIncomeTakenPlace(eAssetType::TreasureBronze, 1, 200, true, {}));
    ClosePanel();
    Frames(3);
    ASSERT_EQ(Results().plunderLevelUps.size(), 1u);
    EXPECT_EQ(Results().plunderLevelUps[0].RewardType, ePlunderRewardType::Plunder);
    EXPECT_TRUE(Data().PlunderBuildingLevelDictionary().contains("2"));
    EXPECT_EQ(world.network.commits.size(), 1u);

    ClosePanel();
    Frames(3);
    ASSERT_EQ(Results().plunderLevelUps.size(), 2u);
    const PlunderLevelUpResultStruct& box = Results().plunderLevelUps[1];
    EXPECT_EQ(box.RewardType, ePlunderRewardType::RewardBox2);
    EXPECT_FALSE(box.BoxContents.empty()) << "the box is opened when the level is reached";
    EXPECT_TRUE(Results().boxes.empty()) << "its contents are shown when the level panel closes";
    // An upload is scheduled for each level, not one for the whole collection.
    EXPECT_EQ(world.network.commits.size(), 2u);
}

TEST_F(PlunderRoutineTest, ARoutineOutlivingItsPlayerStopsQuietly)
{
    host.StartCoroutine(
        Plunder().OnIncomeTakenPlace(eAssetType::TreasureBronze, 40, 250, true, [this] { ++completed; }));
    // The player goes while the routine waits on the host, which lives on. When the panel closes,
    // the routine must notice this and end without touching player data, opening a panel or
    // calling back.
    Player::Reset();
    ClosePanel();
    Frames(10);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(Results().plunderLevelUps.empty());
}

TEST_F(PlunderRoutineTest, WithoutResultPanelsTheRoutineGrantsTheRewardsItself)
{
    // Only the clock is set, so there is no result view to show panels and none to wait for.
    PlayerContext context;
    context.Clock = &world.clock;
    Player::Reset(context);
    // The reset dropped the player loaded by the fixture, so the starting values have to be loaded
    // again under the new context.
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetPlunderPlayerLevel(5);
            d.SetPlunderExpPoint(30);
            d.SetTreasureBronze(0);
            d.SetGem(0);
        });
    host.StartCoroutine(
        Plunder().OnIncomeTakenPlace(eAssetType::TreasureBronze, 40, 250, true, [this] { ++completed; }));
    Frames(10);
    EXPECT_EQ(completed, 1);
    // 40 from the income and 11 from level 6; the 7 gems are the reward of level 7. Both are
    // granted without a panel being closed.
    EXPECT_EQ(Data().TreasureBronze(), 51);
    EXPECT_EQ(Data().Gem(), 7);
}

} // namespace
