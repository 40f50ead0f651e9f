/*
 * Guards the stats that Player keeps between reads, which are worked out again once StatRevision
 * moves. For each change in a table a player is loaded, the stats are read, the change is made,
 * and the next read must equal the stats worked out afresh. Two more tests cover the other side:
 * reading stats, or writing values they do not use, must leave the revision alone. Whoever adds a
 * source of stats should add its change to the table, since a source not listed there goes
 * unchecked.
 */
#include "PlayerWorld.h"
#include "data/CollectionTable.h"
#include "data/ResearchTable.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerBless.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerMastery.h"
#include "player/PlayerResearch.h"
#include "player/PlayerTrait.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"
#include "player/StatRevision.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

const TableRegistry& KeptStatsTables()
{
    // Built once and kept for the whole run, because every world takes it by reference. It extends
    // the hub's tables with research, which one of the changes levels up.
    static const TableRegistry registry = []
    {
        TableRegistry tables = player_test::HubTables();
        tables.Add<ResearchTable>();
        return tables;
    }();
    return registry;
}

class KeptStatsWorld : public player_test::PlayerWorld
{
public:
    KeptStatsWorld() : PlayerWorld(player_test::Fixture("Hub"), KeptStatsTables()) {}
};

// Every stat the battle reads every frame, as the player's hub gives it.
std::vector<double> Stats()
{
    // The lists are compared as a whole and by position, so a getter added here is covered by
    // every test that reads them.
    return {Player::GetAttackDamage(),
            Player::GetAttackDamageRate(),
            Player::GetAttackDamageToBoss(),
            Player::GetHP(),
            Player::GetHPRate(),
            Player::GetHPRecovery(),
            Player::GetCriticalProbability(),
            Player::GetCriticalDamage(),
            Player::GetAttackSpeed(),
            Player::GetSkillDamage(),
            Player::GetGoldObtain(),
            Player::GetBaseCooltimeReduce(),
            Player::GetPartnerDamageRate(),
            Player::GetPartnerAttackSpeed(),
            Player::GetMoveSpeed(),
            Player::GetTotalPartnerEffectOwn(),
            Player::GetTotalSkillEffectOwn(),
            Player::GetTotalEquipmentEffectOwn(1),
            Player::GetTotalEquipmentEffectOwn(2),
            Player::GetTotalRelicEffectOwn(),
            Player::GetRelicPlayerAttackDamagePlus(),
            Player::GetRelicEnemyMoveSpeedReduceRate(),
            Player::GetCombatPower()};
}

// The same stats worked out afresh.
std::vector<double> FreshStats()
{
    // Moving the revision makes the kept values stale, so the read that follows cannot answer from
    // them.
    StatRevision::Changed();
    return Stats();
}

SnapshotDataProperty& Owner()
{
    return Player::SnapshotDataProperty();
}

struct Change
{
    // Printed with a failure, as all changes run inside one test.
    const char* what;
    std::function<void(SnapshotData&)> make;
    // What the change starts from, made before the stats are first read.
    std::function<void(SnapshotData&)> before = [](SnapshotData&) {};
};

// Each change made the way the game makes it: the modules' rules, or the save written as the
// screens write it.
const std::vector<Change>& Changes()
{
    // The entries hold no player of their own: the save comes in as an argument and the modules
    // are looked up when the change runs. The one static list can therefore serve a new world for
    // each entry.
    static const std::vector<Change> changes{
        {"an attack level bought", [](SnapshotData& d) { d.SetAttackDamage(d.AttackDamage() + 1); }},
        {"an HP level bought", [](SnapshotData& d) { d.SetHP(d.HP() + 1); }},
        {"a critical level bought", [](SnapshotData& d) { d.SetCriticalProbability(3); }},
        {"a weapon worn", [](SnapshotData& d) { d.SetEquipWeapon(1); }},
        {"an armor worn", [](SnapshotData& d) { d.SetEquipArmor(101); }},
        {"a weapon levelled", [](SnapshotData& d) { d.EquipmentLevelDictionary().insert_or_assign("1", 4); }},
        {"a partner levelled", [](SnapshotData& d) { d.PartnerLevelDictionary().insert_or_assign("1", 3); }},
        {"a skill levelled", [](SnapshotData& d) { d.SkillLevelDictionary().insert_or_assign("1", 3); }},
        {"a relic drawn", [](SnapshotData& d) { d.RelicLevelDictionary().insert_or_assign("24", 1); }},
        {"a relic worn", [](SnapshotData& d) { d.SelectRelicArray()[4] = 24; },
         [](SnapshotData& d) { d.RelicLevelDictionary().insert_or_assign("24", 1); }},
        {"traits re-rolled",
         [](SnapshotData& d)
         {
             // Points are put in hand before the resets. Only the traits left by the fifth roll
             // are compared with the stats read at the start.
             d.SetTraitPoint(1e6);
             for (int roll = 0; roll < 5; ++roll)
                 Owner().Trait().ResetTrait();
         }},
        {"a research finished", [](SnapshotData&) { Owner().Research().ResearchLevelup(1); }},
        {"a treasure worn",
         [](SnapshotData& d)
         {
             // The slot is written first because the call names only the slot, 5, and not the
             // treasure, 6, that now lies in it.
             d.SelectTreasureArray()[5] = 6;
             Owner().Treasure().OnTreasureEquipped(5);
         },
         [](SnapshotData&)
         { Owner().Treasure().SetLevel(*DataManager::Get<TreasureTable>().Item(6), 1, false); }},
        {"a treasure bought", [](SnapshotData&)
         { Owner().Treasure().SetLevel(*DataManager::Get<TreasureTable>().Item(6), 1, false); }},
        {"a collection card raised", [](SnapshotData&)
         { Owner().Encyclopedia().SetLevel(*DataManager::Get<CollectionTable>().Item(1), 1, false); }},
        {"a mastery level",
         [](SnapshotData& d)
         {
             // The points have to be there before the level is bought.
             d.SetMasteryPoint(100);
             Owner().Mastery().MasteryLevelup(1);
         }},
        {"a blessing started", [](SnapshotData&) { Owner().Bless().StartAttackDamageBless(); }},
        {"a blessing run out",
         [](SnapshotData&)
         {
             // An hour of one-second frames. The blessing is started in the preparing step, so the
             // change measured is its end and not its start.
             for (int second = 0; second < 3600; ++second)
                 Owner().Bless().OnConnectedUpdate(1.0f);
         },
         [](SnapshotData&) { Owner().Bless().StartAttackDamageBless(); }},
        {"the daily buff", [](SnapshotData& d) { d.SetDailyBuffTime(60.0f); }},
        {"ads watched to a VIP level",
         [](SnapshotData&)
         {
             // Enough ads to reach a VIP level that moves a stat; if the table asked for more, the
             // check for a moved stat would fail.
             for (int ad = 0; ad < 60; ++ad)
                 Owner().Advertisement().WatchedAdvertisement();
         }},
    };
    return changes;
}

TEST(PlayerKeptStats, EveryChangeOfWhatTheStatsReadShowsAtOnce)
{
    for (const Change& change : Changes())
    {
        SCOPED_TRACE(change.what);
        // A new world for each change, so no bonus from an earlier entry hides or adds to the
        // next.
        KeptStatsWorld world;
        world.LoadPlayer(
            [](SnapshotData& d)
            {
                // The starting levels lie below those the changes write, such as weapon 1 from 3
                // to 4 and partner 1 from 2 to 3, so each write is a real step.
                d.SetEquipmentLevelDictionary({{"1", 3}, {"2", 1}, {"101", 2}, {"102", 1}});
                d.SetPartnerLevelDictionary({{"1", 2}, {"2", 1}});
                d.SetSelectPartnerArray({1, 2, 0, 0, 0});
            });
        // Runs before the first read. What a change depends on, such as owning the relic to be
        // worn, would otherwise count as part of the change.
        change.before(world.Data());
        // This read fills the kept values. Without it the read after the change would work
        // everything out for the first time, and a change that failed to move the revision would
        // go unnoticed.
        const std::vector<double> before = Stats();
        change.make(world.Data());
        const std::vector<double> kept = Stats();
        // A change that moved nothing would make the next comparison pass without proving
        // anything.
        EXPECT_NE(kept, before) << "the change moves a stat";
        // The kept list was taken before this call, which moves the revision and would otherwise
        // hide stale values.
        EXPECT_EQ(kept, FreshStats());
    }
}

TEST(PlayerKeptStats, ReadingTheStatsChangesNothingTheyAreWorkedOutFrom)
{
    KeptStatsWorld world;
    world.LoadPlayer([](SnapshotData& d) { d.SetSelectRelicArray({0, 11, 21, 0, 24, 0, 0}); });
    // The first read does the working out. The revision is taken after it, so the test covers
    // reads that come later.
    Stats();
    const std::uint64_t revision = StatRevision::Current();
    Stats();
    // Called apart because the attack count is not in the list that Stats returns.
    Player::GetAttackCount();
    EXPECT_EQ(StatRevision::Current(), revision);
}

TEST(PlayerKeptStats, WhatNoStatReadsLeavesThemKept)
{
    KeptStatsWorld world;
    world.NewPlayer();
    Stats();
    const std::uint64_t revision = StatRevision::Current();
    SnapshotData& d = world.Data();
    // Gold, kills and play time change constantly during play; if they moved the revision, the
    // stats would be worked out again nearly every frame.
    d.SetGold(d.Gold() + 100);
    d.SetKillCount(d.KillCount() + 1);
    d.SetPlayerTotalTime(d.PlayerTotalTime() + 1.0f);
    d.SetCurrentStageIndex(d.CurrentStageIndex() + 1);
    // Writing a blessing's remaining time does not count as a change here, unlike starting a
    // blessing or letting it run out, which the table lists as changes that move a stat.
    d.SetAttackDamageBlessTime(0.0);
    EXPECT_EQ(StatRevision::Current(), revision);
}

} // namespace
