#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace app
{

// The game thread's time per frame of the window (its tick with the frame's drawing, not the
// pacing's sleep), apart for frames drawn and frames left as they were on screen; printed when the
// window closes.
class WindowFrameStats
{
public:
    void Add(std::chrono::steady_clock::duration took, bool drawn);
    // "window: N frames in S s (F a second); game thread ... ms a drawn frame (n), ... an unchanged one (m)".
    std::string Text() const;

private:
    struct Sum
    {
        std::int64_t frames = 0;
        std::chrono::steady_clock::duration total{};
        double Milliseconds() const;
    };

    Sum drawn_;
    Sum kept_;
    std::optional<std::chrono::steady_clock::time_point> first_;
};

} // namespace app
