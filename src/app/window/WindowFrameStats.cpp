/*
 * Measures each frame as the difference between two readings of the work clock and adds it to one
 * of two sums, picked by whether the frame was drawn. FrameStarted has to come before its
 * FrameEnded, which subtracts the stored start; Text then turns the sums into averages and a frame
 * rate.
 */
#include "app/window/WindowFrameStats.h"

#include <ctime>
#include <fmt/format.h>
#include <utility>

namespace app
{

WindowFrameStats::WindowFrameStats(Clock work, Clock wall) : work_(std::move(work)), wall_(std::move(wall)) {}

std::chrono::nanoseconds WindowFrameStats::ThreadCpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

std::chrono::nanoseconds WindowFrameStats::WallTime()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

void WindowFrameStats::FrameStarted()
{
    started_ = work_();
    // Set by the first frame alone, so the time before the loop does not lower the rate.
    if (!first_)
        first_ = wall_();
}

void WindowFrameStats::FrameEnded(bool drawn)
{
    Sum& sum = drawn ? drawn_ : kept_;
    ++sum.frames;
    sum.total += work_() - started_;
}

std::string WindowFrameStats::Text() const
{
    // The span ends at this call: 120 frames over 2 s give 60.0 a second, and no frames give 0.
    const double seconds = first_ ? std::chrono::duration<double>(wall_() - *first_).count() : 0.0;
    const std::int64_t frames = drawn_.frames + kept_.frames;
    return fmt::format("window: {} frames in {:.1f} s ({:.1f} a second); game thread's own work {:.3f} ms a "
                       "drawn frame ({}), {:.3f} ms an unchanged one ({})",
                       frames, seconds, seconds > 0 ? static_cast<double>(frames) / seconds : 0.0,
                       drawn_.Milliseconds(), drawn_.frames, kept_.Milliseconds(), kept_.frames);
}

double WindowFrameStats::Sum::Milliseconds() const
{
    return frames ? std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(frames)
                  : 0.0;
}

} // namespace app
