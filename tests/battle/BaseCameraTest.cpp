#include "battle/presentation/BaseCamera.h"

#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

class BaseCameraTest : public testing_support::EngineFixture
{
protected:
    BaseCameraTest() : camera(engine::GameObject::Create("UICamera").AddComponent<BaseCamera>())
    {
        // A power of two per frame, so durations end on an exact frame.
        clock().SetFrameDelta(0.125);
    }

    // One frame with one shake step, as the world camera's follow step does.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            Frames(1);
            camera.OnUpdateShake();
        }
    }
    static bool Within(engine::Vector3 offset, float amplitude)
    {
        return std::abs(offset.x) <= amplitude + 1e-5f && std::abs(offset.y) <= amplitude + 1e-5f &&
               offset.z == 0.0f;
    }

    BaseCamera& camera;
};

TEST_F(BaseCameraTest, AShakeMovesWithinItsAmplitudeThenReturnsToRest)
{
    camera.Shake(0.5f, 0.4f);
    bool moved = false;
    for (int i = 0; i < 4; ++i)
    {
        Step();
        EXPECT_TRUE(Within(camera.ShakeOffset(), 0.4f)) << i;
        moved = moved || camera.ShakeOffset().magnitude() > 0.0f;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(camera.IsShaking());
    Step(50);
    EXPECT_EQ(camera.ShakeOffset(), engine::Vector3::zero());
}

TEST_F(BaseCameraTest, AShorterShakeKeepsTheLongerOneButRestartsItsClock)
{
    camera.Shake(1.0f, 0.2f);
    Step(4); // 0.5 s left
    camera.Shake(0.3f, 3.0f);
    Step(7);
    EXPECT_TRUE(camera.IsShaking()); // one second counted again from the second request
    EXPECT_TRUE(Within(camera.ShakeOffset(), 0.2f));
    Step(1);
    EXPECT_FALSE(camera.IsShaking());
}

TEST_F(BaseCameraTest, ALongerShakeTakesOver)
{
    camera.Shake(0.25f, 0.1f);
    Step(1);
    camera.Shake(1.0f, 0.3f);
    Step(7);
    EXPECT_TRUE(camera.IsShaking());
    Step(1);
    EXPECT_FALSE(camera.IsShaking());
}

TEST_F(BaseCameraTest, StoppedGameTimeFreezesTheShake)
{
    camera.Shake(1.0f, 0.5f);
    Step(2);
    const engine::Vector3 frozen = camera.ShakeOffset();
    TimeManager::Instance().IsActiveTimeFlow = false;
    Step(20);
    EXPECT_EQ(camera.ShakeOffset(), frozen);
    EXPECT_TRUE(camera.IsShaking());
}

TEST_F(BaseCameraTest, AShakeOfNoStrengthStaysAtRestEvenWhileTimeIsStopped)
{
    camera.Shake(0.125f, 0.0f);
    Step(1); // the shake ends at rest; the return would start in the next step
    TimeManager::Instance().IsActiveTimeFlow = false;
    Step(3);
    const engine::Vector3 offset = camera.ShakeOffset();
    EXPECT_FALSE(std::isnan(offset.x) || std::isnan(offset.y));
    EXPECT_EQ(offset, engine::Vector3::zero());
}

} // namespace
