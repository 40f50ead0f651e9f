/*
 * Checks how treasures turn into bonuses: owned effects, stats of equipped treasures, factors that
 * depend on the selected partners, extra stage time and the giant partner. Load only writes the
 * record; Initialize then works out the sums, and SetLevel and the equip calls keep them up to
 * date. The partner factors are refreshed by calls of their own after the selection changes. The
 * giant is requested from the battle and arrives later, so those tests decide when each request is
 * completed.
 */
#include "player/PlayerTreasure.h"

#include "PlayerWorld.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/Object.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace
{

using player_test::HubWorld;

class StandInActor final : public engine::Object
{
};

// Fixture treasures (coefficient; owned effect x unless noted): 1 4x; 4 10 + x, owned x/2; 5 10 + 2x;
// 6 5x; 8 20 + x; 9 1; 10 3x; 11 10 + x; 18 5 + x; 23 20 + x. Treasures 4 and 8 raise critical damage,
// 5 skill damage, 6 attack. Partners: 1-4 birds, 8-10 fish, 11-14 insects, 15-17 skeletons.
class PlayerTreasureTest : public ::testing::Test
{
protected:
    void Load(SnapshotData::LongMap levels, SnapshotData::LongArray<6> slots = {},
              SnapshotData::LongArray<5> partners = {})
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                d.SetTreasureLevelDictionary(std::move(levels));
                d.SetSelectTreasureArray(slots);
                d.SetSelectPartnerArray(partners);
            });
    }
    PlayerTreasure& Treasure() { return Player::SnapshotDataProperty().Treasure(); }
    static const Data::TreasureData& Row(std::int64_t index)
    {
        return *DataManager::Get<TreasureTable>().Item(index);
    }
    // Throws when the stat has no entry, so ask only for stats that an equipped treasure has
    // raised.
    double Percent(eStatusType stat) { return Treasure().PercentPlus_ValueContainer.at(stat); }

    HubWorld world;
};

TEST_F(PlayerTreasureTest, ReplayAddsOwnedEffectsAndEquippedStats)
{
    Load({{"5", 2}, {"4", 3}, {"8", 1}, {"99", 1}}, {4, 8, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(Treasure().EffectOwnValue, 0.0) << "nothing before the screen's set-up";
    Treasure().Initialize();
    // Owned effects count whether or not the treasure is equipped: 5 at level 2 gives 2, 4 at
    // level 3 gives 3 / 2 = 1.5 and 8 at level 1 gives 1.
    EXPECT_DOUBLE_EQ(Treasure().EffectOwnValue, 2.0 + 1.5 + 1.0);
    EXPECT_DOUBLE_EQ(Percent(eStatusType::CriticalDamage), 13.0 + 21.0);
    EXPECT_FALSE(Treasure().PercentPlus_ValueContainer.contains(eStatusType::SkillDamage))
        << "5 is not equipped";
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_NE(world.warnings[0].find("\"99\""), std::string::npos);
    // The hub: owned x1.045; critical damage 1 + 1.34 x 50 %.
    EXPECT_DOUBLE_EQ(Player::GetTotalTreasureEffectOwn(), 1.045);
    EXPECT_DOUBLE_EQ(Player::GetCriticalDamage(), 1.0 + 1.34 * 50.0 * 0.01);
    EXPECT_DOUBLE_EQ(world.Data().CombatPower(), Player::GetCombatPower());

    // A second set-up has to start from zero, or the 4.5 % and the 34 % would double.
    Treasure().Initialize();
    EXPECT_DOUBLE_EQ(Treasure().EffectOwnValue, 4.5) << "not twice";
    EXPECT_DOUBLE_EQ(Percent(eStatusType::CriticalDamage), 34.0);
}

TEST_F(PlayerTreasureTest, EnhancingAnEquippedTreasureAddsTheDifference)
{
    Load({{"5", 2}}, {0, 5, 0, 0, 0, 0});
    Treasure().Initialize();
    EXPECT_DOUBLE_EQ(Percent(eStatusType::SkillDamage), 14.0);
    std::vector<std::pair<std::int64_t, bool>> told;
    Treasure().OnTreasureLevelChanged.Add([&](std::int64_t index, bool existed)
                                          { told.emplace_back(index, existed); });
    // Level 3 gives 10 + 2 x 3 = 16 in place of 14. The old share has to leave the sum, since
    // adding the whole new value would make 30; the owned effect likewise goes from 2 to 3, not to
    // 5.
    Treasure().SetLevel(Row(5), 3, true);
    EXPECT_EQ(world.Data().TreasureLevelDictionary().at("5"), 3);
    EXPECT_DOUBLE_EQ(Percent(eStatusType::SkillDamage), 16.0);
    EXPECT_DOUBLE_EQ(Treasure().EffectOwnValue, 3.0);
    EXPECT_EQ(told, (std::vector<std::pair<std::int64_t, bool>>{{5, true}}));
    EXPECT_DOUBLE_EQ(Player::GetSkillDamage(), 1.16);
}

TEST_F(PlayerTreasureTest, BuyingAddsTheOwnedEffectAndEquippingTheStat)
{
    Load({});
    Treasure().Initialize();
    const double rate = Player::GetAttackDamageRate();
    Treasure().SetLevel(Row(6), 1, false);
    EXPECT_DOUBLE_EQ(Treasure().EffectOwnValue, 1.0);
    EXPECT_TRUE(Treasure().PercentPlus_ValueContainer.empty());
    EXPECT_NEAR(Player::GetAttackDamageRate(), rate * 1.01, rate * 1e-9);
    // The slot is filled before OnTreasureEquipped, which is told only the slot number and must
    // find the treasure there.
    world.Data().SelectTreasureArray()[1] = 6;
    Treasure().OnTreasureEquipped(1);
    EXPECT_DOUBLE_EQ(Percent(eStatusType::AttackDamage), 5.0);
    EXPECT_NEAR(Player::GetAttackDamageRate(), rate * 1.01 * 1.05, rate * 1e-9);
}

TEST_F(PlayerTreasureTest, TwoTreasuresOfOneStatAddUpAndLeaveOneByOne)
{
    Load({{"4", 3}, {"8", 1}});
    Treasure().Initialize();
    SnapshotData::LongArray<6>& slots = world.Data().SelectTreasureArray();
    slots[0] = 4;
    Treasure().OnTreasureEquipped(0);
    EXPECT_DOUBLE_EQ(Percent(eStatusType::CriticalDamage), 13.0);
    slots[1] = 8;
    Treasure().OnTreasureEquipped(1);
    EXPECT_DOUBLE_EQ(Percent(eStatusType::CriticalDamage), 34.0) << "rebuilt from both";
    // Called while the slot still holds the treasure: with only a slot number to go by, the method
    // must find there what to take away. 34 - 13 leaves the 21 of treasure 8.
    Treasure().OnTreasureUnEquipped(0);
    slots[0] = 0;
    EXPECT_DOUBLE_EQ(Percent(eStatusType::CriticalDamage), 21.0);
    Treasure().OnTreasureUnEquipped(1);
    slots[1] = 0;
    EXPECT_DOUBLE_EQ(Player::GetTreasureStatusPercentCoefficient(eStatusType::CriticalDamage), 1.0);
    Treasure().OnTreasureEquipped(6);
    EXPECT_EQ(world.warnings.size(), 1u) << "there is no slot 6";
}

TEST_F(PlayerTreasureTest, BirdAndFishFactorsFollowTheSelectedPartners)
{
    struct Case
    {
        SnapshotData::LongArray<5> partners;
        double birds;
        double fish;
        bool curse;
    };
    // No treasure is owned, so the first level applies: 4 % a bird and 3 % a fish. Four birds give
    // 1.16; three fish give 1.09 and open the curse skill, which two fish do not. Partner 5 is
    // neither bird nor fish.
    for (const Case& c : {Case{{1, 2, 3, 4, 0}, 1.16, 1.0, false}, Case{{8, 9, 10, 1, 5}, 1.04, 1.09, true},
                          Case{{8, 9, 0, 0, 0}, 1.0, 1.06, false}})
    {
        Load({}, {}, c.partners);
        Treasure().OnBirdCountsChangedMethod();
        Treasure().OnFishCountsChangedMethod();
        EXPECT_DOUBLE_EQ(Treasure().BirdSlotsSkillDamagePercent, c.birds);
        EXPECT_DOUBLE_EQ(Treasure().FishSlotsSkillDamagePercent, c.fish);
        EXPECT_EQ(Treasure().IsAvailableCurseSkillByFishCount, c.curse);
    }
}

TEST_F(PlayerTreasureTest, InsectFactorsNeedThreeAndFourInsects)
{
    Load({{"11", 2}, {"23", 3}}, {0, 0, 11, 0, 0, 23});
    struct Case
    {
        SnapshotData::LongArray<5> partners;
        double insects;
        double partners_;
    };
    // Treasure 11 at level 2 gives 10 + 2 = 12 % from three insects on, and treasure 23 at level 3
    // gives 20 + 3 = 23 % with four. Partner 1 is a bird and does not count.
    for (const Case& c : {Case{{11, 12, 13, 14, 1}, 1.12, 1.23}, Case{{11, 12, 13, 0, 1}, 1.12, 1.0},
                          Case{{11, 12, 0, 0, 1}, 1.0, 1.0}})
    {
        world.Data().SetSelectPartnerArray(c.partners);
        Treasure().OnInsectsCountChangedMethod();
        EXPECT_DOUBLE_EQ(Treasure().InsectDamageByInsectCountDamagePercent, c.insects);
        EXPECT_DOUBLE_EQ(Treasure().PartnersDamageByInsectCountPercent, c.partners_);
    }
    // Enhancing treasure 11 refreshes its factor at once.
    world.Data().SetSelectPartnerArray({11, 12, 13, 14, 0});
    // The last case left both factors at 1, so 1.23 for the partners shows that SetLevel works out
    // both factors again, not just the one of treasure 11.
    Treasure().SetLevel(Row(11), 5, true);
    EXPECT_DOUBLE_EQ(Treasure().InsectDamageByInsectCountDamagePercent, 1.15);
    EXPECT_DOUBLE_EQ(Treasure().PartnersDamageByInsectCountPercent, 1.23);

    // Not owned: the first level counts.
    world.Data().SetTreasureLevelDictionary({});
    Treasure().OnInsectsCountChangedMethod();
    EXPECT_DOUBLE_EQ(Treasure().InsectDamageByInsectCountDamagePercent, 1.11);
    EXPECT_DOUBLE_EQ(Treasure().PartnersDamageByInsectCountPercent, 1.21);
}

TEST_F(PlayerTreasureTest, StageTimeOnlyWhileTheHourglassIsEquipped)
{
    Load({{"18", 2}});
    EXPECT_FLOAT_EQ(Treasure().ExtraTimeByTreasureEquipped(), 0.0f);
    world.Data().SelectTreasureArray()[4] = 18;
    EXPECT_FLOAT_EQ(Treasure().ExtraTimeByTreasureEquipped(), 7.0f);
    EXPECT_TRUE(Treasure().IsCertainTreasureEquipped(18));
    EXPECT_FALSE(Treasure().IsCertainTreasureEquipped(0)) << "an empty slot holds no treasure 0";
}

TEST_F(PlayerTreasureTest, GiantSkeletonNeedsItsTreasureAndThreeSkeletons)
{
    Load({{"9", 1}}, {0, 0, 9, 0, 0, 0}, {15, 16, 1, 0, 0});
    FakePartnerSpawn& battle = world.partnerSpawn;
    Treasure().SpawnGiantPartner();
    EXPECT_TRUE(battle.requests.empty()) << "two skeletons";

    world.Data().SelectPartnerArray()[2] = 17;
    Treasure().SpawnGiantPartner();
    ASSERT_EQ(battle.requests.size(), 1u);
    EXPECT_EQ(battle.requests[0].partnerIndex, 101);
    EXPECT_EQ(battle.requests[0].partnerNumber, 6);
    StandInActor first;
    // The spawn is a request answered later: GiantPartner gets its actor when the battle completes
    // the request.
    battle.Complete(0, first);
    EXPECT_EQ(Treasure().GiantPartner.Get(), &first);

    // The next stage set-up takes the old giant away first.
    Treasure().SpawnGiantPartner();
    EXPECT_EQ(battle.cleaned, std::vector<const engine::Object*>{&first});
    StandInActor second;
    battle.Complete(1, second);
    EXPECT_EQ(Treasure().GiantPartner.Get(), &second);

    world.Data().SelectTreasureArray()[2] = 0;
    // With the treasure gone, the call takes the old giant away and asks for no new one, so the
    // count of requests stays at 2.
    Treasure().SpawnGiantPartner();
    EXPECT_FALSE(Treasure().GiantPartner);
    EXPECT_EQ(battle.requests.size(), 2u);
}

TEST_F(PlayerTreasureTest, LateGiantLoadsAreCleanedUp)
{
    Load({{"9", 1}}, {0, 0, 9, 0, 0, 0}, {15, 16, 17, 0, 0});
    FakePartnerSpawn& battle = world.partnerSpawn;
    Treasure().SpawnGiantPartner();
    Treasure().SpawnGiantPartner();
    StandInActor stale;
    StandInActor fresh;
    // The second request has replaced the first, so the actor of the first must be cleaned up when
    // it arrives rather than kept, or two giants would stand in the battle.
    battle.Complete(0, stale);
    EXPECT_FALSE(Treasure().GiantPartner) << "superseded by the second request";
    battle.Complete(1, fresh);
    EXPECT_EQ(Treasure().GiantPartner.Get(), &fresh);

    Treasure().SpawnGiantPartner();
    // Removal while a load is under way has to cancel it as well, so the actor that arrives
    // afterwards is cleaned up and not kept. In the list below, fresh comes before removed because
    // the third spawn call had already taken it away.
    Treasure().RemoveGiantPartner();
    StandInActor removed;
    battle.Complete(2, removed);
    EXPECT_FALSE(Treasure().GiantPartner);
    EXPECT_EQ(battle.cleaned, (std::vector<const engine::Object*>{&stale, &fresh, &removed}));
}

} // namespace
