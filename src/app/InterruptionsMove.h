#pragma once

#include "app/HeadlessMove.h"

#include <string>

namespace app
{

// Answers what the game puts in the player's way by itself, before the other moves take their
// turns: declines the review request, closes a result left showing (a side mode's clear), reads on
// through the tutorial's dialogue and taps where the tutorial's hand points.
class InterruptionsMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    std::string Summary() const override;

private:
    int declined_ = 0;
    int guideSteps_ = 0;
    int resultsClosed_ = 0;
    int wait_ = 0;
    int taps_ = 0;
};

} // namespace app
