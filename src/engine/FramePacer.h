#pragma once

#include <cstdint>

namespace engine
{

// Holds a loop to a frame rate by due times: each frame is due one period after the previous one
// was due, so sleeps that come only in whole milliseconds (and may run long) even out over the
// frames instead of adding up. A loop that fell more than a frame behind starts again from now
// rather than hurrying to catch up.
class FramePacer
{
public:
    explicit FramePacer(std::uint64_t periodNs) : period_(periodNs) {}

    // At the end of a frame, `now` in nanoseconds: how long to wait before the next one begins.
    std::uint64_t WaitAt(std::uint64_t now);
    // Forgets the due time (the loop is paced by something else meanwhile).
    void Reset() { due_ = 0; }

private:
    std::uint64_t period_;
    // When the next frame is due to begin; 0 before the first.
    std::uint64_t due_ = 0;
};

} // namespace engine
