#pragma once

#include "app/headless/HubVisitMove.h"

#include <cstdint>
#include <string>

namespace app
{

// Keeps a research going: when none runs (or the running one is due) and the points pay for one,
// opens the research screen from the menu and the hub, closes the result of a research just
// finished, starts the cheapest open research, then closes the screen and the hub.
class ResearchMove final : public HubVisitMove
{
public:
    ResearchMove();
    MoveTally Tally() const override;

private:
    enum class Phase
    {
        Result,
        Choose,
        Start,
    };
    bool Playing() const override;
    bool Wanted() const override;
    void Begin() override;
    bool Visit(HeadlessTapper& tapper) override;
    void End() override;
    // The cheapest research that is open, below its maximum, affordable and in view; 0 for none.
    static std::int64_t Cheapest();
    // The levels of every research, to count the researches completed.
    static std::int64_t Levels();
    void Next(Phase phase);

    Phase phase_ = Phase::Result;
    std::int64_t chosen_ = 0;
    // The start was tapped; the next step sees whether it took.
    bool asked_ = false;
    std::int64_t levelsBefore_ = 0;
    int started_ = 0;
    std::int64_t completed_ = 0;
};

} // namespace app
