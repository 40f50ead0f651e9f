#include "battle/effects/ChargingAttack.h"

#include "BattleWorld.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace battle_test
{
namespace
{

constexpr int kChargeFlash = 94; // the charged attack's effect, which carries the hit box

class ChargingAttackTest : public BattleWorld
{
protected:
    // One fixed step per frame.
    ChargingAttackTest() { clock().SetFrameDelta(0.02); }

    // A slime that neither dies of the strike nor hurts.
    Monster* Tough(float x)
    {
        StatusScaler scaler = Scaler(1000.0);
        scaler.AttackDamage = 0.0;
        return SpawnEnemy(1001, {x, 0.0f, 0.0f}, scaler);
    }
};

TEST_F(ChargingAttackTest, TheHitBoxSlidesRightThroughEveryMonsterOnItsWayAndStrikesEachOnce)
{
    Character* hero = SpawnHero(1);
    ASSERT_NE(hero, nullptr);
    hero->StatComponent().AttackSpeed(-1000.0f); // no missiles of its own
    Monster* near = Tough(6.0f);
    Monster* far = Tough(12.0f);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    const double damage = hero->StatComponent().AttackDamage();
    const double nearHP = near->CurrentHP();
    const double farHP = far->CurrentHP();

    BaseEffect* flash = EffectManager::Instance().SpawnEffect(kChargeFlash, {1.0f, 2.5f, 0.0f});
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->GetComponent<ChargingAttack>(), nullptr);
    Frames(15); // 0.3 s of game time at 30 units a second
    EXPECT_NEAR(flash->transform().position().x, 1.0f + 30.0f * 0.3f, 0.6f);
    EXPECT_FLOAT_EQ(flash->transform().position().z, 0.0f);
    Frames(40); // past the flash's one second
    EXPECT_NEAR(nearHP - near->CurrentHP(), damage, 1e-6);
    EXPECT_NEAR(farHP - far->CurrentHP(), damage, 1e-6);
    EXPECT_EQ(hud.texts.size(), 2u);

    // The next charged attack starts again from where it is shown.
    EXPECT_FALSE(flash->IsActive());
    BaseEffect* again = EffectManager::Instance().SpawnEffect(kChargeFlash, {1.0f, 2.5f, 0.0f});
    ASSERT_EQ(again, flash);
    Frames(1);
    EXPECT_LT(again->transform().position().x, 3.0f);
}

} // namespace
} // namespace battle_test
