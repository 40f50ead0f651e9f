#include "app/window/WindowFrameStats.h"

#include <gtest/gtest.h>

namespace
{

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A window held by vsync spends most of its frame waiting: the closing line counts only what the game
// thread itself worked (its CPU time), apart for frames drawn and frames left as they were.
TEST(WindowFrameStatsTest, TheClosingLineCountsTheThreadsOwnWorkNotTheWaitForVsync)
{
    nanoseconds work{}, wall{};
    app::WindowFrameStats stats([&] { return work; }, [&] { return wall; });
    struct Frame
    {
        microseconds worked, waited;
        bool drawn;
    };
    // Three drawn frames of 2.3 ms work in 16.7 ms each, one unchanged frame of 0.2 ms.
    const Frame frames[] = {{microseconds{2300}, microseconds{14367}, true},
                            {microseconds{2300}, microseconds{14367}, true},
                            {microseconds{200}, microseconds{16467}, false},
                            {microseconds{2300}, microseconds{14367}, true}};
    for (const Frame& f : frames)
    {
        stats.FrameStarted();
        work += f.worked;
        wall += f.worked + f.waited;
        stats.FrameEnded(f.drawn);
    }
    EXPECT_EQ(stats.Text(),
              "window: 4 frames in 0.1 s (60.0 a second); game thread's own work 2.300 ms a drawn "
              "frame (3), 0.200 ms an unchanged one (1)");
}

} // namespace
