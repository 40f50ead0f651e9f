#include "engine/FramePacer.h"

#include <gtest/gtest.h>

namespace
{

constexpr std::uint64_t kMs = 1'000'000;
constexpr std::uint64_t kPeriod = 1'000'000'000ull / 60;

// A loop of frames of `work` ns whose sleeps come in whole milliseconds (rounded, as the window
// asks for them) and overrun by `late` ns: its frame rate over ten seconds of frames.
double RateOf(std::uint64_t work, std::uint64_t late)
{
    engine::FramePacer pacer(kPeriod);
    std::uint64_t now = 1'000 * kMs;
    const std::uint64_t start = now;
    constexpr int kFrames = 600;
    for (int frame = 0; frame < kFrames; ++frame)
    {
        now += work;
        if (const std::uint64_t wait = pacer.WaitAt(now); wait >= kMs / 2)
            now += (wait + kMs / 2) / kMs * kMs + late;
    }
    return kFrames / (static_cast<double>(now - start) / 1e9);
}

TEST(FramePacerTest, WholeMillisecondSleepsKeepTheRateWithinOnePercent)
{
    struct Case
    {
        std::uint64_t work;
        std::uint64_t late;
    };
    const Case cases[] = {
        {1 * kMs / 10, 0}, {4 * kMs, 0}, {4 * kMs, kMs / 5}, {11 * kMs + kMs / 3, kMs / 10}};
    for (const Case& c : cases)
        EXPECT_NEAR(RateOf(c.work, c.late), 60.0, 0.6) << c.work << " ns of work, " << c.late << " ns late";
}

TEST(FramePacerTest, ALoopThatFellBehindStartsAgainFromNow)
{
    engine::FramePacer pacer(kPeriod);
    EXPECT_EQ(pacer.WaitAt(100 * kMs), 0u);
    EXPECT_EQ(pacer.WaitAt(100 * kMs + 10 * kMs), kPeriod - 10 * kMs);
    // A long stall: no burst of unpaced frames to make up for it.
    EXPECT_EQ(pacer.WaitAt(2'000 * kMs), 0u);
    EXPECT_EQ(pacer.WaitAt(2'000 * kMs + 5 * kMs), kPeriod - 5 * kMs);
}

} // namespace
