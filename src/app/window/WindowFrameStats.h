#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace app
{

// The game thread's own work per frame of the window (its CPU time for the tick with the frame's
// drawing; not the wait for vsync nor the pacing's sleep), apart for frames drawn and frames left
// as they were on screen; printed when the window closes.
class WindowFrameStats
{
public:
    using Clock = std::function<std::chrono::nanoseconds()>;
    // `work` is the thread's CPU time, `wall` the time the rate is counted in.
    explicit WindowFrameStats(Clock work = ThreadCpuTime, Clock wall = WallTime);

    void FrameStarted();
    void FrameEnded(bool drawn);
    // "window: N frames in S s (F a second); game thread's own work ... ms a drawn frame (n), ... an
    // unchanged one (m)".
    std::string Text() const;

    // The CPU time the calling thread has used.
    static std::chrono::nanoseconds ThreadCpuTime();
    static std::chrono::nanoseconds WallTime();

private:
    struct Sum
    {
        std::int64_t frames = 0;
        std::chrono::nanoseconds total{};
        double Milliseconds() const;
    };

    Clock work_;
    Clock wall_;
    std::chrono::nanoseconds started_{};
    Sum drawn_;
    Sum kept_;
    std::optional<std::chrono::nanoseconds> first_;
};

} // namespace app
