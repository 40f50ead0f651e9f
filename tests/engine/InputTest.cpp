/*
 * Feeds pointer and key events into the static Input state and checks what a game frame then sees.
 * Effects of an event are read after the next BeginFrame, and the fixture resets the shared state
 * around each test.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

using engine::Input;
using engine::TouchPhase;

namespace
{

class InputTest : public ::testing::Test
{
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TouchPhase PhaseOf(int finger)
{
    // A missing touch fails the expectation without ending the test, so Canceled is returned
    // instead of reading through null.
    const engine::Touch* t = Input::GetTouch(finger);
    EXPECT_NE(t, nullptr);
    return t ? t->phase : TouchPhase::Canceled;
}

} // namespace

TEST_F(InputTest, PressMoveReleaseAcrossFrames)
{
    Input::PointerDown(0, {10, 10});
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    Input::PointerMove(0, {15, 12});
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    // The delta covers this frame's move alone: 15 - 10 = 5.
    EXPECT_FLOAT_EQ(Input::GetTouch(0)->deltaPosition.x, 5.0f);
    Input::PointerUp(0, {15, 12});
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsSeenAsPressThenRelease)
{
    Input::PointerDown(0, {1, 2});
    Input::PointerUp(0, {1, 2});
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    // The release waited a frame, so the press was not lost.
    Input::BeginFrame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, BackKeyLastsOneFrameAndHoverIsNoTouch)
{
    Input::BackKey();
    // Finger 3 was never pressed.
    Input::PointerMove(3, {4, 4});
    Input::BeginFrame();
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_EQ(Input::touchCount(), 0);
    Input::BeginFrame();
    EXPECT_FALSE(Input::backKeyDown());
}
