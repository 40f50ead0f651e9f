/*
 * Checks that a sprite effect's animator takes its speed from the player's double-speed mode while
 * the effect is on screen. The effect is spawned once and a frame follows each switch, because the
 * running effect picks the speed up itself.
 */
#include "battle/effects/SpriteEffect.h"

#include "EffectFixture.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kGoldCoin = 136;

class SpriteEffectTest : public battle_test::EffectFixture
{
};

TEST_F(SpriteEffectTest, TheAnimatorFollowsDoubleSpeedWhileShown)
{
    auto* effect = Effects().SpawnEffect<SpriteEffect>(kGoldCoin, {0.0f, 0.0f, 0.0f}, -1.0f);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->SpriteAnimator(), nullptr);
    Frames(1);
    EXPECT_FLOAT_EQ(effect->SpriteAnimator()->speed, 1.0f);
    Player::Data().SetAccelMode(true);
    Frames(1);
    EXPECT_FLOAT_EQ(effect->SpriteAnimator()->speed, 2.0f);
    Player::Data().SetAccelMode(false);
    Frames(1);
    EXPECT_FLOAT_EQ(effect->SpriteAnimator()->speed, 1.0f);
}

} // namespace
