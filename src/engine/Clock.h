#pragma once

#include <chrono>

namespace engine
{

// Source of the frame delta and the UTC wall clock. The desktop run uses the system clock,
// tests and the headless run inject a fixed step and a settable date.
class Clock
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    // Unscaled seconds since the previous frame; called once at the start of every frame.
    virtual double NextFrameDelta() = 0;
    // The current UTC time.
    virtual TimePoint UtcNow() const = 0;
    // Frames advance by a set step whatever the wall clock does (headless runs and tests): work
    // that answers on wall time has to land on set frames for a run to repeat.
    virtual bool FixedStep() const = 0;
};

// Real time: steady clock for deltas, system clock for dates.
class SystemClock final : public Clock
{
public:
    SystemClock();
    double NextFrameDelta() override;
    TimePoint UtcNow() const override;
    bool FixedStep() const override { return false; }

private:
    std::chrono::steady_clock::time_point last_;
    bool first_ = true;
};

// A fixed delta per frame; the date advances with the frames unless set by hand.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(double frameDelta = 1.0 / 60.0, TimePoint start = TimePoint{});

    double NextFrameDelta() override;
    TimePoint UtcNow() const override { return now_; }
    bool FixedStep() const override { return true; }

    void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
    double FrameDelta() const { return frameDelta_; }
    void SetUtcNow(TimePoint now) { now_ = now; }
    void Advance(std::chrono::duration<double> by);

private:
    double frameDelta_;
    TimePoint now_;
};

} // namespace engine
