#pragma once

#include "engine/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace app
{

// The headless run's clock: fixed frames, so a seed and a frame count give the same battle. Its
// date is the real one, since the save it keeps is dated and compared with the clock at the next
// start; or, for a run that plays days and absences, a date of its own that moves on with the
// frames alone. The real date is read once as each frame begins, and every reader in the frame gets
// that one.
class HeadlessClock final : public engine::Clock
{
public:
    // On the real date.
    explicit HeadlessClock(double frameDelta)
        : frameDelta_(frameDelta), now_(std::chrono::system_clock::now())
    {
    }
    // On its own date, from `start`.
    HeadlessClock(double frameDelta, TimePoint start) : frameDelta_(frameDelta), start_(start) {}

    double NextFrameDelta() override;
    TimePoint UtcNow() const override;
    bool FixedStep() const override { return true; }

    // The earliest time at or after `earliest` that a clock of its own may start at on `folder`:
    // a second after the folder's last write when the folder was played since on the real clock,
    // as the game rightly refuses a save dated after its clock. The folder's lock is no sign of play.
    static TimePoint AfterFolder(TimePoint earliest, const std::filesystem::path& folder);

private:
    double frameDelta_;
    std::optional<TimePoint> start_;
    std::int64_t frames_ = 0;
    TimePoint now_{};
};

} // namespace app
