#pragma once

#include <chrono>

namespace engine
{

// Wall time for the time-outs of what happens outside the game (the network): it runs on however
// the frames are stepped. Tests hand in one they move by hand.
class SteadyClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;
    virtual TimePoint Now() const = 0;

    // The machine's steady clock.
    static const SteadyClock& System();
};

} // namespace engine
