/*
 * Samples a rotator's speed over 300 frames to show that it stays inside its band and really
 * moves, then checks the folding function directly.
 */
#include "ui/framework/TransformRotator_Pingpong.h"

#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

class TransformRotator_PingpongTest : public testing_support::EngineFixture
{
};

TEST_F(TransformRotator_PingpongTest, TheSpeedSwingsBetweenTheStartAndTheStartPlusTheMaximum)
{
    auto& go = engine::GameObject::Create("Wheel");
    go.SetActive(false);
    auto& wheel = go.AddComponent<TransformRotator_Pingpong>();
    wheel.UsePreferenceDeltaTime = false;
    wheel.MaxSpeed = 10.0f;
    wheel.InitSpeed = 5.0f;
    wheel.RotateSpeed = 0.7f;
    wheel.DecreaseSpeed = 0.4f;
    go.SetActive(true);
    // Both extremes start on the wrong side, so the first sample replaces them.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 300; ++i)
    {
        Frames(1);
        low = std::min(low, wheel.currentSpeed());
        high = std::max(high, wheel.currentSpeed());
    }
    EXPECT_GE(low, 5.0f);
    EXPECT_LE(high, 15.0f);
    EXPECT_GT(high - low, 5.0f) << "it does swing";
    // With length 10, 13 is 3 past the turn, so 10 - 3 = 7; 25 is 5 into the next rise, so 5.
    EXPECT_FLOAT_EQ(TransformRotator_Pingpong::PingPong(13.0f, 10.0f), 7.0f);
    EXPECT_FLOAT_EQ(TransformRotator_Pingpong::PingPong(25.0f, 10.0f), 5.0f);
}

} // namespace
