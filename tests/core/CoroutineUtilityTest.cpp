/*
 * Runs waits and tweens on a fake clock of four frames a second and checks the frame in which each
 * one ends. FramesUntilDone starts a wait on a fresh Host and counts frames until the wait sets
 * its flag. TimeManager decides how game time runs against engine time: it can stand still or go
 * twice as fast, while engine time goes on. The tween tests read the image or transform after
 * chosen frames and follow the routine that a tween starts when it is done.
 */
#include "core/CoroutineUtility.h"

#include "core/ITimeSaveFields.h"
#include "core/TimeManager.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Only AccelMode matters to these tests; the dates are empty because the interface demands them.
struct DoubleSpeed final : ITimeSaveFields
{
    bool AccelMode() const override { return true; }
    DateTime IdleRewardDate() const override { return {}; }
    DateTime IdleBonusRewardDate() const override { return {}; }
};

// Adds nothing to Behaviour: it is there so that a test has a component on which to start
// coroutines.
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
        // The flag is tested before a frame is stepped, so a wait that is over as soon as it
        // starts counts 0 frames. Forty frames are 10 s; a wait still running then yields -1.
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
    // The sum grows by 0.25 a frame. For 0.9 s it stands at 0.75 after three frames, which is too
    // little, and reaches 1.0 in the fourth, so the wait ends there and not at 0.9.
    const Case cases[] = {{0.0f, true, 0}, {1.0f, true, 4}, {0.9f, true, 4}, {1.0f, false, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(FramesUntilDone(c.seconds, c.gameTime), c.frames) << c.seconds << " " << c.gameTime;
}

TEST_F(CoroutineUtilityTest, GameTimeStandsStillWhileStoppedAndRunsTwiceAsFastInDoubleSpeed)
{
    TimeManager& time = TimeManager::Instance();
    time.IsActiveTimeFlow = false;
    // -1 means that 40 frames of stopped game time did not end a wait of 1 s.
    EXPECT_EQ(FramesUntilDone(1.0f, true), -1);
    EXPECT_EQ(FramesUntilDone(1.0f, false), 4); // engine time goes on

    time.IsActiveTimeFlow = true;
    DoubleSpeed accel;
    time.SetSaveFields([&accel]() -> const ITimeSaveFields* { return &accel; });
    // Each frame now counts 0.5 s of game time, so 1 s takes two frames.
    EXPECT_EQ(FramesUntilDone(1.0f, true), 2);
    // The source returns a pointer to the local `accel`, so it has to be removed before the test
    // ends.
    time.SetSaveFields({});
}

// Serves as the follow-up of a tween: it counts its runs and ends at once. The co_return is what
// makes it a coroutine.
engine::Routine Mark(int& runs)
{
    ++runs;
    co_return;
}

// The colour's red channel after each frame of a 1 s tween at 4 frames a second: one step per
// frame, the first in the frame it starts; the step that reaches the time still applies the end,
// and the routine ends (after its follow-up) one step later.
TEST_F(CoroutineUtilityTest, AColourTweenAtFourFramesASecondStepsAsWritten)
{
    auto& go = engine::GameObject::Create("Fade", nullptr, true);
    auto& image = go.AddComponent<engine::ui::Image>();
    auto& host = go.AddComponent<Host>();
    int followUps = 0;
    const auto routine = host.StartCoroutine(
        CoroutineUtility::UIColorLerp(image, {0, 0, 0, 0}, {1, 1, 1, 1}, 1.0f, Mark(followUps)));
    std::vector<float> seen;
    std::vector<bool> running;
    for (int step = 0; step < 6; ++step)
    {
        Frames(1);
        seen.push_back(image.color().r);
        running.push_back(host.IsRunning(routine));
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
    // The end colour is there from the fourth entry on, but the routine counts as running until
    // the sixth. Code that waits for the routine therefore goes on later than the colour suggests.
    EXPECT_EQ(running, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(followUps, 1);
}

TEST_F(CoroutineUtilityTest, TweensOfNoTimeScaleAndRotationEndWhereTheyShould)
{
    auto& go = engine::GameObject::Create("Card", nullptr, true);
    auto& host = go.AddComponent<Host>();
    auto& image = go.AddComponent<engine::ui::Image>();
    const auto instant =
        host.StartCoroutine(CoroutineUtility::UIColorLerp(image, {0, 0, 0, 1}, {1, 0, 0, 1}, 0.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(image.color().r, 1.0f) << "the end value at the first step";
    // Even a tween of no time takes a second step to end.
    EXPECT_TRUE(host.IsRunning(instant));
    Frames(1);
    EXPECT_FALSE(host.IsRunning(instant));

    // The end value has only x and y, so its z is 0, and the scale's z runs from 1 to 0 instead of
    // staying at 1.
    host.StartCoroutine(CoroutineUtility::UIScaleLerp(go.transform(), {1, 1, 1}, {2, 2}, 0.5f));
    Frames(4);
    const engine::Vector3 scale = go.transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 2.0f);
    EXPECT_FLOAT_EQ(scale.y, 2.0f);
    EXPECT_FLOAT_EQ(scale.z, 0.0f);

    // Started between frames, the first step runs at once on the last frame's time.
    host.StartCoroutine(CoroutineUtility::LocalPositionLerp(go.transform(), {0, 0}, {4, 8}, 1.0f));
    // The step at the start and this frame count 0.25 s each, so half of the 1 s is over and y is
    // at 4 of 8.
    Frames(1);
    EXPECT_FLOAT_EQ(go.transform().localPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(go.transform().localPosition().z, 0.0f);

    // A card turned out and back: the callback once, after the end orientation.
    int calls = 0;
    // Starts at a value the check below does not accept, so a callback that never ran cannot pass
    // for an angle of 0.
    float zAtCall = -1.0f;
    auto& t = go.transform();
    host.StartCoroutine(CoroutineUtility::UIRotationLerp(
        t, {0, 0, 0}, {0, 0, 90}, 0.5f,
        CoroutineUtility::UIRotationLerp_Lamda(t, {0, 0, 90}, {0, 0, 0}, 0.5f,
                                               [&]
                                               {
                                                   ++calls;
                                                   zAtCall = t.localEulerAngles().z;
                                               })));
    // The step at the start and this frame make up the 0.5 s, so the card is fully turned before
    // the way back begins.
    Frames(1);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, 0.01f);
    // More frames than the way back needs, so a second call of the callback would be counted too.
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(zAtCall, 0.0f, 0.01f);
}

} // namespace
