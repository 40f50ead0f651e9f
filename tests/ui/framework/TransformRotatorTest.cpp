/*
 * Runs a rotator through engine frames and checks its reported speed, the angle it reaches and its
 * top speed.
 */
#include "ui/framework/TransformRotator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

class TransformRotatorTest : public testing_support::EngineFixture
{
};

TEST_F(TransformRotatorTest, WithoutSpeedUpItTurnsAtItsStartSpeedAndTheSpeedStopsAtTheLimit)
{
    auto& go = engine::GameObject::Create("Ray");
    // The fields are filled while the object is inactive, so activation starts from them.
    go.SetActive(false);
    auto& rotator = go.AddComponent<TransformRotator>();
    rotator.UsePreferenceDeltaTime = false;
    rotator.InitSpeed = 90.0f;
    go.SetActive(true);
    Frames(30);
    EXPECT_FLOAT_EQ(rotator.currentSpeed(), 90.0f);
    // Half a second at 90 a second, clockwise (toward minus z).
    EXPECT_NEAR(go.transform().localEulerAngles().z, 360.0f - 45.0f, 0.5f);

    // Two frames at this rate must end exactly on the limit, not beyond it.
    rotator.RotateSpeed = 1.0e6f;
    Frames(2);
    EXPECT_FLOAT_EQ(rotator.currentSpeed(), TransformRotator::kMaxSpeed);
}

} // namespace
