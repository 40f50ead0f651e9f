/*
 * Checks the trait slots: what a re-roll costs, which slots it changes and how traits and gems
 * turn into bonuses. Load writes traits, gems, locks and points into a record, and the tests then
 * ask PlayerTrait directly or read the stats through Player. Trait sums are kept once worked out,
 * so an edit to a slot shows only after ResetTrait succeeds. Rolled values are random, so they are
 * checked against ranges and the trait table.
 */
#include "player/PlayerTrait.h"

#include "PlayerWorld.h"
#include "data/TraitTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{

using player_test::HubWorld;
using Slots = SnapshotData::LongArray<5>;
using Locks = SnapshotData::BoolArray<5>;

// The fixture's traits 1 and 2 raise critical damage by 3.5 and 2, trait 4 HP rate by 20; synergy 2
// (thresholds 2, 3, 5) raises HP rate by 5 a level, synergy 3 critical damage by 10 a level.
class PlayerTraitTest : public ::testing::Test
{
protected:
    void Load(Slots traits, Slots synergies, Locks locks = {}, double points = 0.0)
    {
        world.LoadPlayer(
            [&](SnapshotData& d)
            {
                d.SetTraitArray(traits);
                d.SetTraitSynergy(synergies);
                d.SetTraitLock(locks);
                d.SetTraitPoint(points);
            });
    }
    PlayerTrait& Trait() { return Player::SnapshotDataProperty().Trait(); }

    HubWorld world;
};

TEST_F(PlayerTraitTest, PriceGrowsWithTheLocks)
{
    struct Case
    {
        Locks locks;
        double points;
        double price;
        bool affordable;
        bool unlocked;
    };
    // A re-roll costs 5 and another 5 for each locked slot: two locks make 15, which 14.5 misses
    // and 15.0 just meets. With all five locked the price of 30 is affordable but no slot is left
    // to roll, so the two questions are answered apart.
    for (const Case& c :
         {Case{{}, 5.0, 5.0, true, true}, Case{{true, false, true, false, false}, 14.5, 15.0, false, true},
          Case{{true, false, true, false, false}, 15.0, 15.0, true, true},
          Case{{true, true, true, true, true}, 100.0, 30.0, true, false}})
    {
        Load({}, {}, c.locks, c.points);
        EXPECT_DOUBLE_EQ(Trait().GetRequireTraitResetPoint(), c.price);
        EXPECT_EQ(Trait().IsAffordableToResetTrait(), c.affordable) << c.points << " points";
        EXPECT_EQ(Trait().IsNonLockedTraitExist(), c.unlocked);
    }
}

TEST_F(PlayerTraitTest, TraitSumsAreKeptUntilTheNextReroll)
{
    Load({1, 0, 0, 2, 4}, {});
    EXPECT_FLOAT_EQ(Trait().GetTraitCoefficient(eStatusType::CriticalDamage), 5.5f);
    EXPECT_FLOAT_EQ(Trait().GetTraitCoefficient(eStatusType::HPRate), 20.0f);
    EXPECT_FLOAT_EQ(Trait().GetTraitCoefficient(eStatusType::GoldObtain), 0.0f);
    world.Data().TraitArray()[3] = 0;
    EXPECT_FLOAT_EQ(Trait().GetTraitCoefficient(eStatusType::CriticalDamage), 5.5f) << "cached";
    world.Data().SetTraitPoint(25.0);
    // Four locks cost 5 + 4 x 5 = 25, the exact points given, and leave slot 3 as the only one
    // rolled. Trait 1 in slot 0 therefore still gives 3.5, and the new trait adds to it only when
    // it too raises critical damage.
    world.Data().SetTraitLock({true, true, true, false, true});
    ASSERT_TRUE(Trait().ResetTrait());
    const auto* rolled = DataManager::Get<TraitTable>().Item(world.Data().TraitArray()[3]);
    ASSERT_NE(rolled, nullptr);
    const float expected =
        3.5f + (rolled->StatusType == eStatusType::CriticalDamage ? rolled->Coefficient : 0.0f);
    EXPECT_FLOAT_EQ(Trait().GetTraitCoefficient(eStatusType::CriticalDamage), expected);
}

TEST_F(PlayerTraitTest, SynergyLevelFollowsTheSlotsOfOneGem)
{
    // Slot 4 holds gem 3 but no trait, so gem 3 counts once. Gem 2 counts three times, which
    // reaches the threshold of 3 and so level 2: 2 x 5 = 10.
    Load({1, 1, 1, 4, 0}, {2, 2, 2, 3, 3});
    // The stat formulas ask for the synergy first; it is there from the first question on.
    EXPECT_FLOAT_EQ(Trait().GetTraitSynergyCoefficient(eStatusType::HPRate), 10.0f) << "three: level 2";
    EXPECT_FLOAT_EQ(Trait().GetTraitSynergyCoefficient(eStatusType::CriticalDamage), 0.0f)
        << "one gem 3 is below its first threshold; the empty slot's gem does not count";
    EXPECT_EQ(Trait().GetTraiySynergyDic(), (PlayerTrait::SynergyCounts{{2, 3}, {3, 1}}));
    // The hub: critical damage 50 + 3 x 3.5 from the traits; HP rate x1.2 (trait) x1.1 (synergy).
    EXPECT_DOUBLE_EQ(Player::GetCriticalDamage(), 1.0 + 60.5 * 0.01);
    world.Data().TraitSynergy()[3] = 2;
    EXPECT_FLOAT_EQ(Trait().GetTraitSynergyCoefficient(eStatusType::HPRate), 10.0f)
        << "the counts stay until the next re-roll";
}

TEST_F(PlayerTraitTest, RerollKeepsTheLockedSlotsAndRecounts)
{
    Load({1, 2, 4, 0, 0}, {3, 2, 3, 0, 0}, {true, false, true, false, false}, 20.0);
    ASSERT_TRUE(Trait().ResetTrait());
    const SnapshotData& data = world.Data();
    EXPECT_DOUBLE_EQ(data.TraitPoint(), 5.0);
    EXPECT_EQ(data.TraitArray()[0], 1);
    EXPECT_EQ(data.TraitArray()[2], 4);
    EXPECT_EQ(data.TraitSynergy()[0], 3);
    EXPECT_EQ(data.TraitSynergy()[2], 3);
    // The gems are counted again from the record and compared with the kept counts. After the
    // re-roll each slot has a trait, so all five gems count.
    PlayerTrait::SynergyCounts counted;
    for (int slot = 0; slot < PlayerTrait::SlotCount; ++slot)
    {
        EXPECT_NE(DataManager::Get<TraitTable>().Item(data.TraitArray()[slot]), nullptr) << slot;
        EXPECT_GE(data.TraitSynergy()[slot], 1);
        EXPECT_LE(data.TraitSynergy()[slot], 5);
        ++counted[data.TraitSynergy()[slot]];
    }
    EXPECT_EQ(Trait().GetTraiySynergyDic(), counted);
    EXPECT_TRUE(world.warnings.empty());
}

TEST_F(PlayerTraitTest, RerollIsRefusedWithoutPayingForIt)
{
    Load({1, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, {}, 4.5);
    EXPECT_FALSE(Trait().ResetTrait()) << "short of points";
    // There are enough points now, but with no slot to roll the refusal has to come before
    // payment, so the 100 points and the traits stay as they were.
    world.Data().SetTraitPoint(100.0);
    world.Data().SetTraitLock({true, true, true, true, true});
    EXPECT_FALSE(Trait().ResetTrait()) << "nothing to roll";
    EXPECT_DOUBLE_EQ(world.Data().TraitPoint(), 100.0);
    EXPECT_EQ(world.Data().TraitArray(), (Slots{1, 2, 0, 0, 0}));
}

TEST_F(PlayerTraitTest, LockedEmptySlotCountsNoGem)
{
    // A slot locked before it was ever rolled has no trait and no gem.
    Load({}, {}, {false, false, true, false, false}, 10.0);
    ASSERT_TRUE(Trait().ResetTrait());
    // The lock keeps slot 2 at 0 through the re-roll, and that 0 must not become a key among the
    // counted gems.
    EXPECT_FALSE(Trait().GetTraiySynergyDic().contains(0));
    EXPECT_NO_THROW(Player::UpdateCombatPower());
}

TEST_F(PlayerTraitTest, UnknownTraitsAndGemsGiveNothing)
{
    // Gem 1 counts although its slot holds the unknown trait 99: the count asks whether the slot
    // is filled, not whether the table knows the trait. Gem 9 is unknown itself and is dropped.
    Load({99, 1, 0, 0, 0}, {1, 9, 0, 0, 0});
    EXPECT_FLOAT_EQ(Trait().GetTraitCoefficient(eStatusType::CriticalDamage), 3.5f);
    EXPECT_FLOAT_EQ(Trait().GetTraitSynergyCoefficient(eStatusType::AttackDamageRate), 0.0f);
    EXPECT_EQ(Trait().GetTraiySynergyDic(), (PlayerTrait::SynergyCounts{{1, 1}}));
    EXPECT_EQ(world.warnings.size(), 2u) << "one for the trait, one for the gem, once each";
}

} // namespace
