/*
 * Sets an enemy on a hero and triggers a single attack by calling the battle state directly, once
 * for a melee enemy and once for a ranged one. The melee damage must show within one frame, the
 * ranged damage not before its missile has flown. Both actors' own attack timers are held back, so
 * the one damage text the HUD fake records belongs to the tested attack.
 */
#include "battle/actors/BattleState_Enemy.h"

#include "BattleWorld.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

class BattleState_EnemyTest : public BattleWorld
{
protected:
    // One fixed step per frame.
    BattleState_EnemyTest() { clock().SetFrameDelta(0.02); }
};

TEST_F(BattleState_EnemyTest, ABiteHurtsInTheFrameOfTheAttackAndAMissileOnlyWhenItArrives)
{
    struct Case
    {
        const char* name;
        std::int64_t enemy;
        bool ranged;
    };
    const Case cases[] = {
        {"moss slime", 1001, false},
        {"acorn sprite", 1003, true},
    };
    for (const Case& c : cases)
    {
        Character* hero = SpawnHero(1);
        ASSERT_NE(hero, nullptr);
        hero->StatComponent().AttackSpeed(-1000.0f); // the hero holds its fire
        Monster* enemy = SpawnEnemy(c.enemy, {3.0f, 0.0f, 0.0f});
        ASSERT_NE(enemy, nullptr);
        enemy->StatComponent().AttackSpeed(-1000.0f); // only the attack the test makes
        enemy->Controller().Target = hero;
        const double hp = hero->CurrentHP();
        const double bite = enemy->StatComponent().AttackDamage();

        enemy->Controller().GetFSMState<BattleState_Enemy>(eFSMState::Battle)->DefaultAttack();
        Frames(1);
        EXPECT_EQ(EffectManager::Instance().LiveCount(), c.ranged ? 1u : 0u) << c.name;
        // The comparison covers both kinds at once: for the slime, true must equal true; for the
        // sprite, the HP is still full, so false must equal false.
        EXPECT_EQ(hero->CurrentHP() < hp, !c.ranged) << c.name;
        // Thirty steps of 0.02 s leave the missile 0.6 s to arrive.
        Frames(30);
        ASSERT_EQ(hud.texts.size(), 1u) << c.name;
        EXPECT_EQ(hud.texts[0].type, eCharacterType::Main);
        EXPECT_DOUBLE_EQ(hud.texts[0].damage, bite) << c.name;
        hud.texts.clear();

        // Both cases share one fixture, so actors, effects and recorded texts must be gone before
        // the next pair spawns; leftovers would spoil the exact counts.
        enemy->Clean(0.0f);
        hero->Clean(0.0f);
        EffectManager::Instance().Clear();
        Frames(1);
    }
}

} // namespace
} // namespace battle_test
