/*
 * Sums frame times separately for drawn and unchanged frames, then formats the averages and the
 * overall frame rate.
 */
#include "app/WindowFrameStats.h"

#include <fmt/format.h>

namespace app
{

void WindowFrameStats::Add(std::chrono::steady_clock::duration took, bool drawn)
{
    Sum& sum = drawn ? drawn_ : kept_;
    ++sum.frames;
    sum.total += took;
    // The clock starts at the end of the first frame, so that frame is counted but its time is not
    // in the elapsed seconds.
    if (!first_)
        first_ = std::chrono::steady_clock::now();
}

std::string WindowFrameStats::Text() const
{
    const double seconds =
        first_ ? std::chrono::duration<double>(std::chrono::steady_clock::now() - *first_).count() : 0.0;
    const std::int64_t frames = drawn_.frames + kept_.frames;
    return fmt::format(
        "window: {} frames in {:.1f} s ({:.1f} a second); game thread {:.3f} ms a drawn frame ({}), "
        "{:.3f} ms an unchanged one ({})",
        frames, seconds, seconds > 0 ? static_cast<double>(frames) / seconds : 0.0, drawn_.Milliseconds(),
        drawn_.frames, kept_.Milliseconds(), kept_.frames);
}

double WindowFrameStats::Sum::Milliseconds() const
{
    // Avoids dividing by zero when a kind had no frames. Three frames totalling 6 ms give 2.0.
    return frames ? std::chrono::duration<double, std::milli>(total).count() / static_cast<double>(frames)
                  : 0.0;
}

} // namespace app
