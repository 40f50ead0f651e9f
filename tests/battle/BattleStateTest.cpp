#include "battle/actors/BattleState.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/SkinComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>
#include <set>

namespace battle_test
{
namespace
{

constexpr std::int64_t kPlainHero = 8;    // missiles without an after-effect
constexpr std::int64_t kRicochetHero = 5; // missiles that bounce on for half the damage
constexpr std::int64_t kSlime = 1001;
constexpr std::int64_t kBoss = 2001;

class BattleStateTest : public BattleWorld
{
protected:
    // One fixed step per frame.
    BattleStateTest() { clock().SetFrameDelta(0.02); }

    // The hero's fighting state, aimed at `target`.
    static BattleState& AimedAt(Character& hero, Actor& target)
    {
        hero.Controller().Target = &target;
        return *hero.Controller().GetFSMState<BattleState>(eFSMState::Battle);
    }
    static EffectManager& Effects() { return EffectManager::Instance(); }
    // A hero whose attack timer never fills, so that only the missiles a test fires fly.
    Character* Hero(std::int64_t index)
    {
        Character* hero = SpawnHero(index);
        if (hero)
            hero->StatComponent().AttackSpeed(-1000.0f);
        return hero;
    }
    // A slime that neither dies of a few missiles nor hurts.
    Monster* Tough(std::int64_t index, float x)
    {
        StatusScaler scaler = Scaler(1000.0);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(index, {x, 0.0f, 0.0f}, scaler);
    }
};

TEST_F(BattleStateTest, EveryShotOfAnAttackChecksWhatTheMissilesInFlightAlreadyCover)
{
    // Double and triple shots at their best chances (about 40 % and 30 %).
    Player::Data().SetDoubleShot(300);
    Player::Data().SetTripleShot(300);
    Character* hero = Hero(kPlainHero);
    ASSERT_NE(hero, nullptr);
    const double shot = hero->StatComponent().MeleeAttackDamage();
    ASSERT_GT(shot, 0.0);

    struct Case
    {
        const char* name;
        double hpInShots;
        std::size_t most;
    };
    const Case cases[] = {
        {"plenty of HP", 10.0, 3},
        {"covered by two missiles", 1.5, 2},
        {"covered by one missile", 0.5, 1},
    };
    for (const Case& c : cases)
    {
        Monster* slime = Tough(kSlime, 3.0f);
        ASSERT_NE(slime, nullptr);
        slime->SetHP(shot * c.hpInShots);
        BattleState& state = AimedAt(*hero, *slime);
        std::set<std::size_t> shots;
        for (int attack = 0; attack < 200; ++attack)
        {
            state.DefaultAttack();
            shots.insert(Effects().LiveCount());
            // Missiles that end without hitting give their pending damage back.
            Effects().Clear();
            ASSERT_DOUBLE_EQ(slime->MissilesDamages(), 0.0) << c.name;
        }
        EXPECT_EQ(*shots.begin(), 1u) << c.name;
        EXPECT_EQ(*shots.rbegin(), c.most) << c.name;
        slime->Clean(0.0f);
    }
}

TEST_F(BattleStateTest, AMultishotBringsTheNextAttackNearButNeverChains)
{
    // Five multishot traits: 15 % of the attacks are followed by an extra one at a tenth of the wait.
    for (std::int64_t& slot : Player::Data().TraitArray())
        slot = 19;
    ASSERT_GT(Player::GetMultiShot(), 0.1);
    Character* hero = Hero(kPlainHero);
    ASSERT_NE(hero, nullptr);
    Monster* slime = Tough(kSlime, 3.0f);
    ASSERT_NE(slime, nullptr);
    BattleState& state = AimedAt(*hero, *slime);

    int extras = 0;
    bool previousWasExtra = false;
    for (int attack = 0; attack < 400; ++attack)
    {
        state.DefaultAttack();
        Effects().Clear();
        const bool extra = state.IsMultishot();
        EXPECT_FLOAT_EQ(hero->DefaultAttackElapsedTime, extra ? 0.9f : 0.0f);
        EXPECT_FALSE(extra && previousWasExtra) << attack;
        extras += extra ? 1 : 0;
        previousWasExtra = extra;
    }
    EXPECT_GT(extras, 30);
    EXPECT_LT(extras, 90);
}

// The overlap relic: every ten seconds of battle each enemy within the hero's range loses its share
// of its full HP, 10 + 0.3 x percent at the relic's level; one beyond the range is spared.
TEST_F(BattleStateTest, TheOverlapRelicTakesItsShareOfEveryEnemyInRange)
{
    Player::Data().RelicLevelDictionary()["15"] = 10;
    Player::Data().SelectRelicArray()[3] = 15;
    Character* hero = Hero(kPlainHero);
    ASSERT_NE(hero, nullptr);
    Monster* near = Tough(kSlime, 3.0f);
    Monster* far = Tough(kSlime, 3.0f);
    ASSERT_TRUE(near && far);
    near->Controller().Activate(false);
    far->Controller().Activate(false);
    far->Teleport(hero->transform().position().x + hero->StatComponent().Range() + 5.0f, 0.0f);
    AimedAt(*hero, *near);
    hero->Controller().State(eFSMState::Battle);
    const double nearHP = near->CurrentHP();
    const double farHP = far->CurrentHP();

    Frames(50 * 9); // 9 s
    EXPECT_DOUBLE_EQ(near->CurrentHP(), nearHP);
    Frames(50 * 1 + 5);
    EXPECT_NEAR(near->CurrentHP(), nearHP - near->StatComponent().HP() * 0.13, 1e-6 * nearHP);
    EXPECT_DOUBLE_EQ(far->CurrentHP(), farHP);
}

TEST_F(BattleStateTest, AMissileCarriesTheHerosDamageToItsTargetAndABossTakesTheBossFactorTwice)
{
    Character* hero = Hero(kPlainHero);
    ASSERT_NE(hero, nullptr);
    const double shot = hero->StatComponent().MeleeAttackDamage();
    Monster* boss = Tough(kBoss, 3.0f);
    ASSERT_NE(boss, nullptr);
    const double hp = boss->CurrentHP();

    AimedAt(*hero, *boss).InstnaceMissile();
    ASSERT_EQ(Effects().LiveCount(), 1u);
    const double factor = Player::GetAttackDamageToBoss();
    EXPECT_DOUBLE_EQ(boss->MissilesDamages(), shot * factor);
    for (int i = 0; i < 60 && boss->MissilesDamages() > 0.0; ++i)
        Frames(1);
    Frames(1);
    EXPECT_DOUBLE_EQ(boss->MissilesDamages(), 0.0);
    EXPECT_NEAR(hp - boss->CurrentHP(), shot * factor * factor, 1e-6 * hp);
}

TEST_F(BattleStateTest, ARicochetBlinksTheTargetAndBouncesOnToAnotherEnemyForItsShare)
{
    Character* hero = Hero(kRicochetHero);
    ASSERT_NE(hero, nullptr);
    hero->Controller().SearchingTool().AddConditionCharacterType(eCharacterType::Enemy);
    const double shot = hero->StatComponent().MeleeAttackDamage();
    Monster* first = Tough(kSlime, 2.5f);
    ASSERT_NE(first, nullptr);

    // Alone, the target still blinks, and nothing bounces.
    AimedAt(*hero, *first).InstnaceMissile();
    EXPECT_TRUE(first->SkinComponent().IsBlinking());
    for (int i = 0; i < 60 && Effects().LiveCount() > 0; ++i)
        Frames(1);
    EXPECT_EQ(Effects().LiveCount(), 0u);
    EXPECT_DOUBLE_EQ(first->MissilesDamages(), 0.0);

    Monster* second = Tough(kSlime, 4.0f);
    ASSERT_NE(second, nullptr);
    const double firstHP = first->CurrentHP();
    const double secondHP = second->CurrentHP();
    AimedAt(*hero, *first).InstnaceMissile();
    EXPECT_DOUBLE_EQ(second->MissilesDamages(), 0.0); // the bounce leaves only when the first hits
    for (int i = 0; i < 60 && second->MissilesDamages() == 0.0; ++i)
        Frames(1);
    EXPECT_DOUBLE_EQ(second->MissilesDamages(), shot * 0.5);
    for (int i = 0; i < 120 && second->MissilesDamages() > 0.0; ++i)
        Frames(1);
    Frames(1);
    EXPECT_NEAR(firstHP - first->CurrentHP(), shot, 1e-6);
    EXPECT_NEAR(secondHP - second->CurrentHP(), shot * 0.5, 1e-6);
    // The exclusion was lifted again.
    EXPECT_FALSE(hero->Controller().SearchingTool().HasCondition(eActorFinderAttribute::CullingWorldID));
}

} // namespace
} // namespace battle_test
