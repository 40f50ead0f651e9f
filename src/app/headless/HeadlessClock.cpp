/*
 * Gives every frame the same length and dates it in one of two ways: by the system clock, read
 * once in NextFrameDelta, or by a start time plus the frames counted there. UtcNow only reports,
 * so time stands still between two calls of NextFrameDelta.
 */
#include "app/headless/HeadlessClock.h"

#include "engine/DataFolderLock.h"

#include <algorithm>

namespace app
{

double HeadlessClock::NextFrameDelta()
{
    ++frames_;
    if (!start_)
        now_ = std::chrono::system_clock::now();
    return frameDelta_;
}

engine::Clock::TimePoint HeadlessClock::UtcNow() const
{
    // For example, 90 frames of 1/60 second give the start plus 1.5 seconds.
    if (!start_)
        return now_;
    // Counted from the start, so that no rounding piles up over a long run.
    return *start_ + std::chrono::duration_cast<TimePoint::duration>(
                         std::chrono::duration<double>(static_cast<double>(frames_) * frameDelta_));
}

engine::Clock::TimePoint HeadlessClock::AfterFolder(TimePoint earliest, const std::filesystem::path& folder)
{
    TimePoint start = earliest;
    std::error_code ec;
    // Looks only at files directly in the folder. A folder that cannot be opened sets the error
    // and leaves `earliest` as the answer.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    {
        if (!it->is_regular_file(ec) || it->path().filename() == engine::DataFolderLock::kFileName)
            continue;
        const auto written = it->last_write_time(ec);
        // A file whose time cannot be read is passed over; the increment resets the error before
        // the loop tests it.
        if (ec)
            continue;
        const auto at =
            std::chrono::time_point_cast<TimePoint::duration>(std::chrono::file_clock::to_sys(written));
        // Rounded up, then one second more: a write at 10.2 seconds gives 12, one at exactly 10
        // gives 11.
        const TimePoint after = std::chrono::ceil<std::chrono::seconds>(at) + std::chrono::seconds{1};
        start = std::max(start, after);
    }
    return start;
}

} // namespace app
