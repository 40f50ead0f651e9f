#include "core/CoroutineUtility.h"

#include "core/ITimeSaveFields.h"
#include "core/TimeManager.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace
{

struct DoubleSpeed final : ITimeSaveFields
{
    bool AccelMode() const override { return true; }
    DateTime IdleRewardDate() const override { return {}; }
    DateTime IdleBonusRewardDate() const override { return {}; }
};

class Host : public engine::Behaviour
{
};

class CoroutineUtilityTest : public testing_support::EngineFixture
{
protected:
    // Quarter-second frames, so every sum is exact.
    CoroutineUtilityTest() { clock().SetFrameDelta(0.25); }

    // Frames until a wait of `seconds` ends, stepping at most 40.
    int FramesUntilDone(float seconds, bool gameTime)
    {
        auto& host = engine::GameObject::Create("Host").AddComponent<Host>();
        bool done = false;
        host.StartCoroutine(Run(seconds, gameTime, done));
        for (int frames = 0; frames < 40; ++frames)
        {
            if (done)
                return frames;
            Frames(1);
        }
        return -1;
    }

private:
    static engine::Routine Run(float seconds, bool gameTime, bool& done)
    {
        co_await CoroutineUtility::Wait(seconds, gameTime);
        done = true;
    }
};

TEST_F(CoroutineUtilityTest, AWaitEndsInTheFrameWhoseSumReachesTheTarget)
{
    struct Case
    {
        float seconds;
        bool gameTime;
        int frames;
    };
    const Case cases[] = {{0.0f, true, 0}, {1.0f, true, 4}, {0.9f, true, 4}, {1.0f, false, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(FramesUntilDone(c.seconds, c.gameTime), c.frames) << c.seconds << " " << c.gameTime;
}

TEST_F(CoroutineUtilityTest, GameTimeStandsStillWhileStoppedAndRunsTwiceAsFastInDoubleSpeed)
{
    TimeManager& time = TimeManager::Instance();
    time.IsActiveTimeFlow = false;
    EXPECT_EQ(FramesUntilDone(1.0f, true), -1);
    EXPECT_EQ(FramesUntilDone(1.0f, false), 4); // engine time goes on

    time.IsActiveTimeFlow = true;
    DoubleSpeed accel;
    time.SetSaveFields([&accel]() -> const ITimeSaveFields* { return &accel; });
    EXPECT_EQ(FramesUntilDone(1.0f, true), 2);
    time.SetSaveFields({});
}

} // namespace
