#include "ui/framework/HoldRepeat.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

constexpr float kFrame = 1.0f / 60.0f;

// The frames (from 1) on which a step falls due in the first second of a hold.
std::vector<int> StepFrames(HoldRepeat::Rule rule)
{
    HoldRepeat hold(rule);
    hold.Down();
    std::vector<int> due;
    for (int frame = 1; frame <= 60; ++frame)
        if (hold.Advance(kFrame) && hold.CountFrame())
            due.push_back(frame);
    return due;
}

TEST(HoldRepeat, StepsFallDueOnEveryNthFramePastTheStart)
{
    struct Case
    {
        HoldRepeat::Rule rule;
        int first;
    };
    // Past 0.1 s from frame 6 on (6/60 counts as reached), above 0.25 s from frame 16 on.
    const Case cases[] = {{{0.1f, false, 3}, 8}, {{0.25f, true, 3}, 18}, {{0.0f, false, 1}, 1}};
    for (const Case& c : cases)
    {
        const auto due = StepFrames(c.rule);
        ASSERT_FALSE(due.empty());
        EXPECT_EQ(due.front(), c.first) << c.rule.startAfter;
        for (std::size_t i = 1; i < due.size(); ++i)
            EXPECT_EQ(due[i] - due[i - 1], c.rule.everyFrames);
    }
}

// A step each time the interval has gathered, found on the frame after: at 60 frames a second a
// 0.1 s interval gathers in six frames, so steps come seven frames apart, and a new hold starts
// the interval from nothing.
TEST(HoldRepeat, IntervalStepsWaitForTheIntervalAndOneFrame)
{
    HoldRepeat hold({0.0f, false, 3, 0.1f});
    for (int round = 0; round < 2; ++round)
    {
        hold.Down();
        std::vector<int> due;
        for (int frame = 1; frame <= 30; ++frame)
            if (hold.CountTime(kFrame))
                due.push_back(frame);
        EXPECT_EQ(due, (std::vector<int>{7, 14, 21, 28})) << "round " << round;
    }
}

TEST(HoldRepeat, AReleaseEndsTheHoldAndItsSeconds)
{
    HoldRepeat hold({0.1f, false, 3});
    EXPECT_FALSE(hold.Advance(1.0f)) << "not held";
    hold.Down();
    hold.Advance(0.4f);
    EXPECT_FLOAT_EQ(hold.Elapsed(), 0.4f);
    hold.End();
    EXPECT_FALSE(hold.IsDown());
    EXPECT_EQ(hold.Elapsed(), 0.0f);
}

} // namespace
