/*
 * Gives frame deltas and dates, either measured from the system or stepped by a set amount.
 */
#include "engine/Clock.h"

namespace engine
{

SystemClock::SystemClock() : last_(std::chrono::steady_clock::now()) {}

double SystemClock::NextFrameDelta()
{
    const auto now = std::chrono::steady_clock::now();
    const double delta = first_ ? 0.0 : std::chrono::duration<double>(now - last_).count();
    first_ = false;
    last_ = now;
    return delta;
}

Clock::TimePoint SystemClock::UtcNow() const
{
    return std::chrono::system_clock::now();
}

ManualClock::ManualClock(double frameDelta, TimePoint start) : frameDelta_(frameDelta), now_(start) {}

double ManualClock::NextFrameDelta()
{
    Advance(std::chrono::duration<double>(frameDelta_));
    return frameDelta_;
}

void ManualClock::Advance(std::chrono::duration<double> by)
{
    // The cast drops what is finer than the clock's tick, so the date can fall slightly behind the
    // sum of the returned deltas.
    now_ += std::chrono::duration_cast<TimePoint::duration>(by);
}

} // namespace engine
