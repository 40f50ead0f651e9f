#pragma once

#include "app/HeadlessMove.h"
#include "app/TapPace.h"

#include <cstdint>
#include <string>

namespace app
{

// Keeps a research going: when none runs (or the running one is due) and the points pay for one,
// opens the research screen from the menu and the hub, closes the result of a research just
// finished, starts the cheapest open research, then closes the screen and the hub.
class ResearchMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    enum class Phase
    {
        Idle,
        Hub,
        Result,
        Choose,
        Start,
        Closing,
    };
    bool Due() const;
    // The cheapest research that is open, below its maximum, affordable and in view; 0 for none.
    static std::int64_t Cheapest();
    void Next(Phase phase);

    Phase phase_ = Phase::Idle;
    // A step waits at most 600 frames for its tap.
    TapPace pace_{600};
    double lastVisit_ = -1.0;
    std::int64_t chosen_ = 0;
    // The start was tapped; the next step sees whether it took.
    bool asked_ = false;
    int started_ = 0;
    int completed_ = 0;
};

} // namespace app
