/*
 * Checks how an actor's stats are put together: an enemy's from its table row and the StatusScaler
 * given at the spawn, the hero's and a partner's from the player's getters and levels. The
 * fixture's helpers spawn slimes, put a relic into the player's selection or register buffs on an
 * actor. Several tests change the player, a modifier or the row and then read the same component
 * again, so a stat must follow its sources and not keep the value it had at the spawn.
 */
#include "BattleWorld.h"
#include "battle/actors/BuffComponent.h"
#include "data/MonsterData.h"
#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class StatComponentTest : public BattleWorld
{
protected:
    // A slime (row: attack 4, speed 0.8, move 3, HP 40, gold 3, melee) far away.
    Monster* Slime(StatusScaler scaler)
    {
        Monster* slime = SpawnEnemy(1001, {60.0f, 0.0f, 0.0f}, scaler);
        return slime;
    }
    // Relic 22 (a mask) cuts enemy damage by 30 % and enemy speed by 10 %.
    static void WearMaskRelic() { Player::Data().SelectRelicArray()[5] = 22; }
    // A stackable weakening of `stacks` x value on the actor.
    static void Weaken(Actor& actor, double value, int stacks)
    {
        // Each pass registers a separate buff and hands its ownership to the component, so two
        // passes at 0.25 weaken by 0.5 in all.
        for (int i = 0; i < stacks; ++i)
        {
            auto buff = std::make_unique<Buff>(actor, 100.0f);
            buff->SetAttackDamageRate(value).SetStacking(15);
            actor.BuffComponent().RegistBuff(std::move(buff));
        }
    }
};

TEST_F(StatComponentTest, AnEnemysStatsAreItsRowTimesTheStage)
{
    SpawnHero();
    // Attack 4 x 3 = 12, HP 40 x 10 = 400 and gold 3 x 2 = 6. The two entries of 5 must not show:
    // applied to the speeds they would give 4 instead of 0.8 and 15 instead of 3.
    StatusScaler scaler{3.0, 5.0f, 10.0, 5.0f, 2.0};
    Monster* slime = Slime(scaler);
    const StatComponent& stats = slime->StatComponent();
    EXPECT_DOUBLE_EQ(stats.HP(), 400.0);
    EXPECT_DOUBLE_EQ(stats.AttackDamage(), 12.0);
    EXPECT_DOUBLE_EQ(stats.Gold(), 6.0);
    // Speeds and reach are the row's own.
    EXPECT_FLOAT_EQ(stats.AttackSpeed(), 0.8f);
    EXPECT_FLOAT_EQ(stats.MoveSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(stats.Range(), Data::MonsterData::MeleeAttackRange);
    // For an enemy the melee damage is the plain attack damage, with no further factor.
    EXPECT_DOUBLE_EQ(stats.MeleeAttackDamage(), 12.0);
}

TEST_F(StatComponentTest, TheWeakeningOnAnEnemyScalesOnlyTheRelicsCut)
{
    struct Case
    {
        bool relic;
        int stacks; // of 0.25 each
        double damage;
    };
    // Base 4 x 3 = 12; the mask cuts 30 %.
    const Case cases[] = {
        {false, 0, 12.0},
        {false, 2, 12.0},
        {true, 0, 12.0 - 12.0 * 0.3},
        {true, 2, 12.0 - 12.0 * 0.3 * 1.5},
    };
    SpawnHero();
    for (const Case& c : cases)
    {
        // The slot is written in both cases, as the player's data outlives the pass; 0 takes the
        // mask off.
        Player::Data().SelectRelicArray()[5] = c.relic ? 22 : 0;
        Monster* slime = Slime({3.0, 1.0f, 1.0, 1.0f, 1.0});
        // Two stacks make the factor 1 + 2 x 0.25 = 1.5 on the cut of 3.6, so the damage is 6.6
        // with the mask, against 8.4 without stacks. Without the mask there is no cut to scale and
        // it stays 12.
        Weaken(*slime, 0.25, c.stacks);
        EXPECT_NEAR(slime->StatComponent().AttackDamage(), c.damage, 1e-9) << c.relic << " " << c.stacks;
        slime->Clean(0.0f);
    }
}

TEST_F(StatComponentTest, AnEnemysMoveSpeedTakesTheSlowAndTheRelicsCut)
{
    SpawnHero();
    WearMaskRelic();
    Monster* slime = Slime(Scaler(1.0));
    // The overload with an argument adds to the modifier; the one without reads the finished
    // speed.
    slime->StatComponent().MoveSpeed(-0.5f);
    // The relic takes 10 % of the row's 3, which is 0.3, and not of the slowed 2.5, so 2.2 is
    // left.
    EXPECT_FLOAT_EQ(slime->StatComponent().MoveSpeed(), 3.0f - 0.5f - 0.3f);
}

TEST_F(StatComponentTest, WritesAddToTheModifiersAndARestartClearsAllButTheRate)
{
    Character* hero = SpawnHero();
    StatComponent& stats = hero->StatComponent();
    stats.Shield(30.0);
    stats.Shield(100.0);
    EXPECT_DOUBLE_EQ(stats.Shield(), 130.0);
    stats.AttackSpeed(0.2f);
    stats.AttackSpeed(0.3f);
    EXPECT_FLOAT_EQ(stats.AttackSpeedModifier(), 0.5f);
    // Written before the restart like the others, but the last expectation wants this one to
    // survive it.
    stats.AttackDamage(0.1);
    stats.MeleeAttackDamage(0.2);
    stats.MoveSpeed(1.0f);
    hero->Restart();
    EXPECT_DOUBLE_EQ(stats.Shield(), 0.0);
    EXPECT_FLOAT_EQ(stats.AttackSpeedModifier(), 0.0f);
    EXPECT_DOUBLE_EQ(stats.MeleeAttackDamageModifier(), 0.0);
    EXPECT_FLOAT_EQ(stats.MoveSpeedModifier(), 0.0f);
    EXPECT_DOUBLE_EQ(stats.AttackDamageModifier(), 0.1);
}

TEST_F(StatComponentTest, TheHeroReadsThePlayersStats)
{
    Character* hero = SpawnHero();
    const StatComponent& stats = hero->StatComponent();
    EXPECT_DOUBLE_EQ(stats.HP(), Player::GetHP() * Player::GetHPRate());
    // The relic's flat bonus is added after the rate is applied, so the rate does not scale it.
    EXPECT_DOUBLE_EQ(stats.AttackDamage(), Player::GetRelicPlayerAttackDamagePlus() +
                                               Player::GetAttackDamage() * Player::GetAttackDamageRate());
    // Here the player's melee value is a factor on the whole damage, flat bonus included.
    EXPECT_DOUBLE_EQ(stats.MeleeAttackDamage(), stats.AttackDamage() * Player::GetMeleeAttackDamage());
    EXPECT_FLOAT_EQ(stats.Range(), Player::GetAttackRange());
    EXPECT_FLOAT_EQ(stats.MoveSpeed(), Player::GetMoveSpeed());
    EXPECT_DOUBLE_EQ(stats.Gold(), 0.0);
}

TEST_F(StatComponentTest, ReadingTheAttackSpeedSetsTheAnimatorDoubledInDoubleSpeed)
{
    Character* hero = SpawnHero();
    Player::Data().SetAccelMode(true);
    // The read itself writes the animator's parameter, so it must come before the parameter is
    // checked. The returned speed stays undoubled; only the animator gets twice the value.
    const float speed = hero->StatComponent().AttackSpeed();
    EXPECT_FLOAT_EQ(speed, Player::GetAttackSpeed());
    EXPECT_FLOAT_EQ(hero->GetAnimator()->GetFloat(engine::Animator::StringToHash("AttackSpeed")),
                    2.0f * speed);
}

TEST_F(StatComponentTest, TheHerosSpeedAndHPFollowThePlayersLevelsAndTheModifier)
{
    Character* hero = SpawnHero();
    const StatComponent& stats = hero->StatComponent();
    const float speed = stats.AttackSpeed();
    const double hp = stats.HP();

    Player::Data().SetAttackSpeed(Player::Data().AttackSpeed() + 10);
    Player::Data().SetHP(Player::Data().HP() + 10);
    EXPECT_GT(stats.AttackSpeed(), speed);
    EXPECT_FLOAT_EQ(stats.AttackSpeed(), Player::GetAttackSpeed());
    EXPECT_GT(stats.HP(), hp);
    EXPECT_DOUBLE_EQ(stats.HP(), Player::GetHP() * Player::GetHPRate());

    hero->StatComponent().AttackSpeed(0.5f);
    // The modifier is added to the player's speed, not multiplied with it.
    EXPECT_FLOAT_EQ(stats.AttackSpeed(), Player::GetAttackSpeed() + 0.5f);
}

TEST_F(StatComponentTest, AnEnemySpawnedAgainAsAnotherMonsterReadsTheOtherRow)
{
    SpawnHero();
    Monster* enemy = Slime(Scaler(1.0));
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->StatComponent().AttackSpeed(), 0.8f);
    EXPECT_DOUBLE_EQ(enemy->StatComponent().HP(), 40.0);

    // The thorn beetle's row: speed 0.7, move 2.6, HP 55.
    enemy->Spawn(1002, enemy->WorldID(), eCharacterType::Enemy, false);
    // The same Monster object and world ID are used again, so a value kept from row 1001 would
    // show here as 0.8, 3 or 40.
    EXPECT_FLOAT_EQ(enemy->StatComponent().AttackSpeed(), 0.7f);
    EXPECT_FLOAT_EQ(enemy->StatComponent().MoveSpeed(), 2.6f);
    EXPECT_DOUBLE_EQ(enemy->StatComponent().HP(), 55.0);
}

TEST_F(StatComponentTest, APartnersDamageFollowsItsLevelAndTheHeros)
{
    SpawnHero();
    Player::Data().PartnerLevelDictionary()["4"] = 3;
    Character* bat = Await(Manager().SpawnPartner<Character>(4, {}));
    ASSERT_NE(bat, nullptr);
    const Data::PartnerData& row = *DataManager::Get<PartnerTable>().Item(4);
    // The row's value at level 3 is a percentage of the hero's damage, hence the 0.01. The hero's
    // flat relic bonus has no part in it.
    EXPECT_DOUBLE_EQ(bat->StatComponent().AttackDamage(),
                     row.GetAttackDamage(3) * 0.01 * Player::GetPartnerDamageRate() *
                         Player::GetAttackDamage() * Player::GetAttackDamageRate());
    EXPECT_FLOAT_EQ(bat->StatComponent().AttackSpeed(), row.AttackSpeed * Player::GetPartnerAttackSpeed());
    // The giant skeleton is never drawn, yet has a damage of its own.
    Character* giant = Await(Manager().SpawnPartner<Character>(101, {}));
    ASSERT_NE(giant, nullptr);
    EXPECT_EQ(DataManager::Get<PartnerTable>().Item(101)->Grade, eGradeType::Unnoticeable);
    EXPECT_GE(giant->StatComponent().AttackDamage(), 0.0);
}

} // namespace
} // namespace battle_test
