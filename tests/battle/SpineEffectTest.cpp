/*
 * Spawns skeleton effects through the effect manager and reads back the animation track, sorting
 * order and time scale they were given. An effect disabled by a test goes back to its pool, so the
 * next spawn of the same index can return the same object. The tests use this to show that a spawn
 * sets the state anew instead of keeping what the last use left.
 */
#include "battle/effects/SpineEffect.h"

#include "EffectFixture.h"
#include "core/Utility.h"
#include "engine/Transform.h"
#include "player/SnapshotData.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kSkullBlast = 13; // plays "animation" once
constexpr int kStunStars = 91;  // loops "idle"

class SpineEffectTest : public battle_test::EffectFixture
{
protected:
    SpineEffect& Spawn(int index, engine::Vector3 position, float duration = 0.0f)
    {
        auto* effect = Effects().SpawnEffect<SpineEffect>(index, position, duration);
        EXPECT_NE(effect, nullptr);
        return *effect;
    }
};

TEST_F(SpineEffectTest, EverySpawnPlaysTheAnimationOnceFromTheStart)
{
    SpineEffect& effect = Spawn(kSkullBlast, {0.0f, 2.0f, 0.0f}, -1.0f);
    const auto* track = effect.Skeleton()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation, "animation");
    EXPECT_FALSE(track->loop);
    EXPECT_EQ(effect.transform().localScale(), engine::Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(effect.OrderCoefficient(), Utility::GetLayerOrder(2.0f));
    // Moves the track away from its start; without this the time of 0 after the second spawn would
    // prove nothing.
    Seconds(0.5);
    effect.Disable(true);

    SpineEffect& again = Spawn(kSkullBlast, {0.0f, -1.0f, 0.0f});
    // The same address shows that the pooled object was reused.
    ASSERT_EQ(&again, &effect);
    EXPECT_FLOAT_EQ(again.Skeleton()->GetCurrent(0)->time, 0.0f);
    EXPECT_EQ(again.OrderCoefficient(), Utility::GetLayerOrder(-1.0f));
    // The coefficient is added to the order that follows from the height and does not replace it.
    again.SetOrderCoefficient(5);
    EXPECT_EQ(again.OrderCoefficient(), Utility::GetLayerOrder(-1.0f) + 5);
}

TEST_F(SpineEffectTest, TheManagerCanSetTheAnimationBeforeTheEffectShows)
{
    auto* effect =
        dynamic_cast<SpineEffect*>(Effects().SpawnEffect(kSkullBlast, {0.0f, 0.0f, 0.0f}, "animation", 0.0f));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->AnimationName(), "animation");
    EXPECT_EQ(effect->Skeleton()->GetCurrent(0)->animation, "animation");
}

TEST_F(SpineEffectTest, ALoopedAnimationKeepsLooping)
{
    SpineEffect& effect = Spawn(kStunStars, {0.0f, 0.0f, 0.0f}, -1.0f);
    const auto* track = effect.Skeleton()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->animation, "idle");
    EXPECT_TRUE(track->loop);
}

TEST_F(SpineEffectTest, DoubleSpeedDoublesTheTimeScale)
{
    // The mode is set before the spawn and checked without a frame between, so the scale is taken
    // when the effect is spawned. The second spawn must come back to 1.
    Player::Data().SetAccelMode(true);
    SpineEffect& effect = Spawn(kSkullBlast, {0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(effect.Skeleton()->timeScale, 2.0f);
    effect.Disable(true);
    Player::Data().SetAccelMode(false);
    EXPECT_FLOAT_EQ(Spawn(kSkullBlast, {0.0f, 0.0f, 0.0f}).Skeleton()->timeScale, 1.0f);
}

} // namespace
