#pragma once

#include "engine/Clock.h"

namespace app
{

// The headless run's clock: fixed frames, so a seed and a frame count give the same battle, but the
// real date, since the save it keeps is dated and compared with the clock at the next start. The
// date is read once as each frame begins, and every reader in the frame gets that one.
class HeadlessClock final : public engine::Clock
{
public:
    explicit HeadlessClock(double frameDelta)
        : frameDelta_(frameDelta), now_(std::chrono::system_clock::now())
    {
    }
    double NextFrameDelta() override
    {
        now_ = std::chrono::system_clock::now();
        return frameDelta_;
    }
    TimePoint UtcNow() const override { return now_; }
    bool FixedStep() const override { return true; }

private:
    double frameDelta_;
    TimePoint now_;
};

} // namespace app
