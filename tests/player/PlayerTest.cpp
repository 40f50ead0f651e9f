/*
 * Checks the stats that Player's static methods put together, such as attack, HP, criticals,
 * shots, cooldown and relic bonuses, against numbers worked out by hand. Each test builds a player
 * in its own HubWorld, new or from a prepared record, then changes the record or the modules and
 * reads the stats back. The static methods read that one current player. Where a test writes a
 * module's sum directly, StatRevision::Changed has to follow before a kept stat is read again.
 */
#include "player/Player.h"

#include "PlayerWorld.h"
#include "engine/Object.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerMastery.h"
#include "player/PlayerParnter.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"
#include "player/StatRevision.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

using player_test::HubWorld;

// What stands in a partner slot while the battle is not there.
class StandInActor final : public engine::Object
{
};

// Allows a millionth of the expected value, because the factors mix float and double: 1.1f is not
// exactly 1.1, and a long product carries the error along.
void ExpectRelative(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-6) << what;
}

class PlayerHub : public ::testing::Test
{
protected:
    SnapshotDataProperty& Owner() { return Player::SnapshotDataProperty(); }

    // The fixture's "loaded" player; every factor the stat formulas read is set to a value that
    // shows, and the expectations below name each one.
    void LoadEverything()
    {
        world.LoadPlayer(
            [](SnapshotData& d)
            {
                // These setters take upgrade levels, and the notes give what each level reads:
                // attack level 5 is 5 x 10 = 50, critical chance level 3 is (3 - 1) x 10 = 20 %.
                d.SetAttackDamage(5);         // 50
                d.SetAttackSpeed(3);          // 2
                d.SetHP(2);                   // 200
                d.SetCriticalProbability(3);  // 20 %
                d.SetCriticalDamage(2);       // 60 %
                d.SetDoubleShot(2);           // 15
                d.SetTripleShot(3);           // 10
                d.SetAdvertisementCount(100); // VIP 2
                // Hero 1 at 25 unlocks its first passive: attack rate +10 %.
                d.SetCharacterLevelDictionary({{"1", 25}});
                // Owned effects: partners 2+1+1+1+1, skills 1+3, weapons 6+2, armors 2+1.
                d.SetPartnerLevelDictionary({{"1", 2}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}});
                d.SetSkillLevelDictionary({{"1", 2}, {"2", 3}});
                d.SetEquipmentLevelDictionary({{"1", 3}, {"2", 1}, {"101", 2}, {"102", 1}});
                d.SetEquipWeapon(1);                      // +30 %
                d.SetEquipArmor(101);                     // +10 %
                d.SetSelectPartnerArray({1, 2, 3, 4, 5}); // four birds and a cat
                // Relic own effects 2 + 1 + 1 %; relics 11 (20 % at level 2), 24 (10 %), 21 (2 %).
                d.SetRelicLevelDictionary({{"11", 2}, {"24", 1}, {"21", 1}});
                d.SetSelectRelicArray({0, 11, 21, 0, 24, 0, 0});
                d.SetAttackDamageBlessTime(100.0); // +50 %
                d.SelectTreasureArray()[2] = 10;   // the fish treasure
            });
        // These writes have to come after LoadPlayer, which builds the modules from the record;
        // sums set earlier would belong to the player it replaces.
        Owner().Mastery().MasteryStatusCache[eStatusType::AttackDamageRate] = 10.0f;
        PlayerTreasure& treasure = Owner().Treasure();
        treasure.EffectOwnValue = 10.0;
        treasure.PercentPlus_ValueContainer[eStatusType::AttackDamage] = 20.0;
        treasure.FishSlotsSkillDamagePercent = 1.25;
        PlayerEncyclopedia& collection = Owner().Encyclopedia();
        collection.PercentPlus_ValueContainer[eStatusType::AttackDamage] = 10.0;
        collection.Add_ValueContainer[eStatusType::AttackDamage] = 5.0;
        // The modules' sums set straight, not through their rules: the kept stats are told.
        StatRevision::Changed();
    }

    HubWorld world;
};

// ---- a new player -----------------------------------------------------------------------------------

TEST_F(PlayerHub, NewPlayerStatsFromTheFixture)
{
    world.NewPlayer();
    EXPECT_DOUBLE_EQ(Player::GetAttackDamage(), 10.0);
    // Owned: partner 1, skill 0.5, weapon 2; no weapon equipped, so no equip factor.
    ExpectRelative(Player::GetAttackDamageRate(), 1.035, "attack rate");
    EXPECT_DOUBLE_EQ(Player::GetHP(), 100.0);
    // The owned armor's 1 %; no armor equipped.
    ExpectRelative(Player::GetHPRate(), 1.01, "HP rate");
    ExpectRelative(Player::GetHPRecovery(), 2.02, "HP recovery");
    EXPECT_DOUBLE_EQ(Player::GetCriticalProbability(), 0.0);
    EXPECT_DOUBLE_EQ(Player::GetCriticalDamage(), 1.5);
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(), 1.0f);
    // Double shot at level 1 reads 5, which the power takes as x6 although battle fires single shots.
    ExpectRelative(Player::GetCombatPower(), 10.0 * 1.035 * 6.0, "combat power");
    // Set-up has already stored the power, without a call to UpdateCombatPower. It is 10 x 1.035 x
    // 6 = 62.1, since a critical chance of 0 %, a speed of 1 and a triple shot of 0 each leave a
    // factor of 1.
    ExpectRelative(world.Data().CombatPower(), 10.0 * 1.035 * 6.0, "stored at set-up");
    EXPECT_EQ(Player::GetAttackCount(), 1);
}

// ---- every factor at once -----------------------------------------------------------------------------

TEST_F(PlayerHub, AttackRateMultipliesEverySource)
{
    LoadEverything();
    // Bonuses inside one group add up and the groups then multiply: partners 6 %, skills 4 % and
    // weapons 8 % make a single 1.18, not 1.06 x 1.04 x 1.08.
    const double own = 1.1 /*treasure own*/ * 1.04 /*relic own*/ * 1.18 /*partners, skills, weapons*/ *
                       1.3 /*weapon equipped*/;
    const double expected = own * (1.1f * 1.1f) /*passive, mastery*/ * 1.32 /*relics 11, 24*/ *
                            1.02 /*bird relic*/ * 1.1 /*collection*/ * 1.2 /*treasure stat*/ *
                            1.2f /*VIP 2*/ * 1.5f /*blessing*/ * 1.25 /*fish treasure*/;
    ExpectRelative(Player::GetAttackDamageRate(), expected, "attack rate");
    EXPECT_DOUBLE_EQ(Player::GetAttackDamage(), 55.0);
}

TEST_F(PlayerHub, HPRateMultipliesEverySource)
{
    LoadEverything();
    const double expected = 1.04 /*relic own*/ * 1.03 /*armors owned*/ * 1.1 /*armor equipped*/ *
                            1.1 /*relic 24*/ * 1.02f /*VIP 2*/;
    ExpectRelative(Player::GetHPRate(), expected, "HP rate");
    EXPECT_DOUBLE_EQ(Player::GetHP(), 200.0);
}

TEST_F(PlayerHub, CombatPowerWeighsCriticalsShotsAndPartners)
{
    LoadEverything();
    const double rate = Player::GetAttackDamageRate();
    // Crit 20 % at x1.6, attack 55, speed 2, double shot 15 (x16), triple shot 10 (x11).
    const double hero = (1.6 * 0.2 + 0.8) * 55.0 * rate * 2.0 * 16.0 * 11.0;
    // A normal hit weighs 0.8 and a critical 0.2 x 1.6, so a hit averages 1.12. With 55 attack,
    // speed 2 and 16 x 11 for the shots, the hero makes 21683.2 times the rate. The partners are
    // selected, but no actor stands in a slot yet, so they add nothing.
    ExpectRelative(Player::GetCombatPower(), hero, "without partners in the field");

    StandInActor first;
    StandInActor third;
    Owner().Partner().PartnerArray[0] = &first;
    // Slot 1 stays empty between two filled ones and adds nothing, although its partner is
    // selected. The two actors bring 3 x 55 x 0.5 = 82.5 times the rate.
    Owner().Partner().PartnerArray[2] = &third;
    // Partner 1 at level 2 hits 200 and partner 3 at level 1 hits 100, both at speed 0.5.
    const double partners = (2.0 + 1.0) * 55.0 * rate * 0.5;
    ExpectRelative(Player::GetCombatPower(), hero + partners, "with two partners in the field");
}

TEST_F(PlayerHub, UpdateCombatPowerRaisesOnlyOnChange)
{
    world.NewPlayer();
    std::vector<std::pair<double, double>> changes;
    Player::ChangeCombatPowerEvent().Add([&](double before, double after)
                                         { changes.emplace_back(before, after); });
    Player::UpdateCombatPower();
    EXPECT_TRUE(changes.empty());

    const double before = world.Data().CombatPower();
    // Attack level 2 reads 20 instead of 10 and is a plain factor of the power, which therefore
    // doubles. Listeners get the same new number that the record stores.
    world.Data().SetAttackDamage(2);
    Player::UpdateCombatPower();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, before);
    EXPECT_EQ(changes[0].second, world.Data().CombatPower());
    ExpectRelative(changes[0].second, before * 2.0, "twice the attack");
}

// ---- single stats -------------------------------------------------------------------------------------

TEST_F(PlayerHub, CriticalsAtCertainty)
{
    world.NewPlayer();
    // Starting as true shows that ComputeCritical also writes the flag when no critical is rolled,
    // rather than leaving the caller's value in place.
    bool isCritical = true;
    EXPECT_EQ(Player::ComputeCritical(isCritical), 1.0);
    EXPECT_FALSE(isCritical) << "0 % never rolls a critical";

    world.Data().SetCriticalProbability(11); // 100 %
    // A critical adds its damage percent on top of the normal hit, so 100 % makes x2; level 6 gets
    // there as 50 + (6 - 1) x 10.
    world.Data().SetCriticalDamage(6);       // 100 %
    for (int roll = 0; roll < 20; ++roll)
    {
        EXPECT_EQ(Player::ComputeCritical(isCritical), 2.0);
        EXPECT_TRUE(isCritical);
    }
}

TEST_F(PlayerHub, ShotsOfOneAttack)
{
    world.NewPlayer();
    // The triple shot depends on the double shot: in the first case it is certain, yet one shot is
    // fired because the double shot did not come first. Certain and impossible rolls keep the ten
    // attacks free of chance.
    struct Case
    {
        std::int64_t doubleShot;
        std::int64_t tripleShot;
        int shots;
    };
    // Level 11 reads 105 and level 21 reads 100: sure hits. Level 1 never rolls.
    for (const Case c : {Case{1, 21, 1}, Case{11, 1, 2}, Case{11, 21, 3}})
    {
        world.Data().SetDoubleShot(c.doubleShot);
        world.Data().SetTripleShot(c.tripleShot);
        for (int attack = 0; attack < 10; ++attack)
            EXPECT_EQ(Player::GetAttackCount(), c.shots) << c.doubleShot << "/" << c.tripleShot;
    }
}

TEST_F(PlayerHub, CooldownSpeedUsesEachQueuedReductionOnce)
{
    world.LoadPlayer([](SnapshotData&) {});
    EXPECT_FLOAT_EQ(Player::GetCooltimeReduce(), 1.0f) << "empty queue, no relic, no blessing";

    world.Data().SetRelicLevelDictionary({{"25", 1}});
    world.Data().SelectRelicArray()[4] = 25;       // x1.5
    world.Data().SetCooltimeReduceBlessTime(10.0); // x(2 - 0.8)
    world.Data().SetDailyBuffTime(5.0f);           // x1.4
    // Each read takes one queued reduction, oldest first, and adds it to the base, so reading
    // changes state. The base is 1.5 x 1.2 x 1.4 = 2.52, and the reads give 2.82, 2.62 and, with
    // the queue empty, 2.52.
    Player::AddCooltimeReductions(0.3f);
    Player::AddCooltimeReductions(0.1f);
    const float base = 1.5f * (1.2f * 1.4f);
    EXPECT_NEAR(Player::GetCooltimeReduce(), 0.3f + base, 1e-5f);
    EXPECT_NEAR(Player::GetCooltimeReduce(), 0.1f + base, 1e-5f);
    EXPECT_NEAR(Player::GetCooltimeReduce(), base, 1e-5f);
}

TEST_F(PlayerHub, GoldGainFromTheBlessingAndTraitsOnly)
{
    world.LoadPlayer([](SnapshotData& d) { d.SetCharacterLevelDictionary({{"1", 75}}); });
    // The hero's 50 % gold passive scales trait bonuses only; without traits gold stays x1.
    EXPECT_FLOAT_EQ(Player::GetGoldObtain(), 1.0f);
    world.Data().SetGoldObtainBlessTime(1.0);
    EXPECT_FLOAT_EQ(Player::GetGoldObtain(), 1.5f) << "the blessing's 150 is a multiplier in percent";
}

TEST_F(PlayerHub, PartnerRateNeedsATraitOrSynergy)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetRelicLevelDictionary({{"9", 1}});
            d.SelectRelicArray()[0] = 9;
        });
    EXPECT_DOUBLE_EQ(Player::GetRelicPartnerDamageRate(), 1.2);
    EXPECT_DOUBLE_EQ(Player::GetPartnerDamageRate(), 1.0);
}

TEST_F(PlayerHub, PassiveAndMasteryScaleRangesAndSpeed)
{
    world.NewPlayer();
    EXPECT_FLOAT_EQ(Player::GetAttackRange(), 4.2f);
    // The two sources multiply: 50 % and 20 % give 1.5 x 1.2 = 1.8, so the range of 4.2 becomes
    // 7.56 and the enemies' 30 becomes 54.
    Owner().Characters().CharacterPassiveCache[eStatusType::AttackRange] = 50.0f;
    Owner().Mastery().MasteryStatusCache[eStatusType::AttackRange] = 20.0f;
    StatRevision::Changed();
    EXPECT_FLOAT_EQ(Player::GetContentsStatusCoefficient(eStatusType::AttackRange), 1.5f * 1.2f);
    EXPECT_FLOAT_EQ(Player::GetAttackRange(), 4.2f * 1.8f);
    EXPECT_FLOAT_EQ(Player::GetCharacterEnemyAttackRange(), 4.2f * 1.8f);
    EXPECT_FLOAT_EQ(Player::GetEnemyAttackRange(), 30.0f * 1.8f)
        << "the enemies' range follows the hero's bonus";
    EXPECT_FLOAT_EQ(Player::GetMoveSpeed(), 15.0f);
    // Dodge takes the mastery's number as it stands, 7 and not a factor of 1.07.
    Owner().Mastery().MasteryStatusCache[eStatusType::Dodge] = 7.0f;
    StatRevision::Changed();
    EXPECT_FLOAT_EQ(Player::GetDodge(), 7.0f);
}

TEST_F(PlayerHub, TreasureEntryOfZeroIsNoFactor)
{
    world.NewPlayer();
    // An entry of 0 must read as a factor of 1; used as a bare 0 it would wipe out the extra
    // critical damage it multiplies.
    Owner().Treasure().PercentPlus_ValueContainer[eStatusType::CriticalDamage] = 0.0;
    EXPECT_DOUBLE_EQ(Player::GetTreasureStatusPercentCoefficient(eStatusType::CriticalDamage), 1.0);
    Owner().Treasure().PercentPlus_ValueContainer[eStatusType::CriticalDamage] = 50.0;
    StatRevision::Changed();
    // The treasure scales only the extra 50 %, which becomes 75 %, so a critical makes 1.75 and
    // not 1.5 x 1.5 = 2.25.
    EXPECT_DOUBLE_EQ(Player::GetCriticalDamage(), 1.0 + 1.5 * 50.0 * 0.01);
}

TEST_F(PlayerHub, TreasuresThatTradeHPAndSpeed)
{
    world.NewPlayer();
    const double hp = Player::GetHPRate();
    world.Data().SelectTreasureArray()[1] = 5;
    ExpectRelative(Player::GetHPRate(), hp * 0.9, "HP treasure in its slot");
    world.Data().SelectTreasureArray()[1] = 7;
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(), 0.99f);
    world.Data().SelectTreasureArray()[0] = 7;
    world.Data().SelectTreasureArray()[1] = 0;
    EXPECT_FLOAT_EQ(Player::GetAttackSpeed(), 1.0f) << "only slot 1 counts";
}

// ---- relics -------------------------------------------------------------------------------------------

TEST_F(PlayerHub, SkillRelicGivesItsBareSum)
{
    world.NewPlayer();
    EXPECT_DOUBLE_EQ(Player::GetRelicPlayerSkillDamageRate(), 1.0) << "none selected";
    EXPECT_DOUBLE_EQ(Player::GetSkillDamage(), 1.0);
    world.Data().SetRelicLevelDictionary({{"10", 1}});
    world.Data().SelectRelicArray()[1] = 10;
    EXPECT_DOUBLE_EQ(Player::GetRelicPlayerSkillDamageRate(), 0.2);
    EXPECT_DOUBLE_EQ(Player::GetSkillDamage(), 0.2);
}

TEST_F(PlayerHub, BirdRelicWantsFourBirds)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetPartnerLevelDictionary({{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}});
            d.SetRelicLevelDictionary({{"21", 3}});
            d.SelectRelicArray()[2] = 21;
        });
    // Relic 21 gives 2 % a level, so level 3 makes 1.06. Partner 5 is a cat, so the first case has
    // three birds and gets nothing; the third has its birds in slots 1 to 4, which shows that
    // their place does not matter.
    struct Case
    {
        SnapshotData::LongArray<5> partners;
        double factor;
    };
    for (const Case& c :
         {Case{{1, 2, 3, 5, 0}, 1.0}, Case{{1, 2, 3, 4, 0}, 1.06}, Case{{5, 1, 2, 3, 4}, 1.06}})
    {
        world.Data().SetSelectPartnerArray(c.partners);
        EXPECT_DOUBLE_EQ(Player::GetRelicPlayerAttackDamageByBirdPartner(), c.factor) << c.partners[4];
    }
    // Selected in another kind's slot it is not equipped.
    world.Data().SetSelectRelicArray({21, 0, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(Player::GetRelicPlayerAttackDamageByBirdPartner(), 1.0);
}

TEST_F(PlayerHub, CatRelicTakesTheCatsAsItsLevel)
{
    world.LoadPlayer(
        [](SnapshotData& d)
        {
            d.SetPartnerLevelDictionary({{"1", 1}, {"5", 1}, {"6", 1}});
            d.SetRelicLevelDictionary({{"23", 3}});
            d.SelectRelicArray()[3] = 23;
        });
    EXPECT_DOUBLE_EQ(Player::GetRelicPlayerHPRateByCatPartner(), 1.0) << "no cat reads level 0";
    // Cats 5 and 6 make two, so the bonus is read at level 2, which gives 20 %. The relic's owned
    // level of 3 and the bird between them have no say.
    world.Data().SetSelectPartnerArray({5, 1, 6, 0, 0});
    EXPECT_DOUBLE_EQ(Player::GetRelicPlayerHPRateByCatPartner(), 1.2);
}

TEST_F(PlayerHub, WitchRelicAddsTheHeroHP)
{
    world.NewPlayer();
    world.Data().SetRelicLevelDictionary({{"26", 1}, {"22", 1}, {"6", 1}});
    // Each relic lies in the slot of its kind: 6 in slot 0, 22 in slot 3 and 26 in slot 5. The
    // flat bonus is the base HP of 100 times the HP rate, so whatever raises the rate raises this
    // bonus too.
    world.Data().SetSelectRelicArray({6, 0, 0, 22, 0, 26, 0});
    ExpectRelative(Player::GetRelicPlayerAttackDamagePlus(), 100.0 * Player::GetHPRate(), "flat bonus");
    EXPECT_DOUBLE_EQ(Player::GetRelicEnemyDamageReduceRate(), 30.0);
    EXPECT_FLOAT_EQ(Player::GetRelicEnemyMoveSpeedReduceRate(), 60.0f);
}

TEST_F(PlayerHub, RelicsOwnedButNotSelectedGiveOnlyTheirOwnedEffect)
{
    world.NewPlayer();
    // The owned effect counts from the levels alone, 3 + 1 = 4 %, and needs no slot. The selected
    // effect starts only once the relic lies in its slot, as relic 2 does further down.
    world.Data().SetRelicLevelDictionary({{"11", 3}, {"2", 1}});
    ExpectRelative(Player::GetTotalRelicEffectOwn(), 1.04, "3 % and 1 %");
    EXPECT_DOUBLE_EQ(Player::GetRelicPlayerAttackDamageRate(), 1.0);
    EXPECT_FLOAT_EQ(Player::GetRelicGoldObtain(), 1.0f);
    world.Data().SelectRelicArray()[0] = 2;
    EXPECT_FLOAT_EQ(Player::GetRelicGoldObtain(), 1.11f) << "10 + level 1";
}

} // namespace
