#pragma once

#include "engine/Clock.h"

namespace app
{

// The headless run's clock: fixed frames, so a seed and a frame count give the same battle, but the
// real date, since the save it keeps is dated and compared with the clock at the next start.
class HeadlessClock final : public engine::Clock
{
public:
    explicit HeadlessClock(double frameDelta) : frameDelta_(frameDelta) {}
    double NextFrameDelta() override { return frameDelta_; }
    TimePoint UtcNow() const override { return std::chrono::system_clock::now(); }
    bool FixedStep() const override { return true; }

private:
    double frameDelta_;
};

} // namespace app
