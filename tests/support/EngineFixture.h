#pragma once

#include "engine/Clock.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support
{

// A fresh engine per test with a manual clock (1/60 s per frame unless changed).
class EngineFixture : public ::testing::Test
{
protected:
    EngineFixture()
    {
        auto clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
        clock_ = clock.get();
        engine_ = std::make_unique<engine::Engine>(std::move(clock));
    }
    ~EngineFixture() override { engine_.reset(); }

    void Frames(std::int64_t n) { engine_->RunFrames(n); }
    engine::ManualClock& clock() { return *clock_; }
    engine::Engine& engine() { return *engine_; }

private:
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
