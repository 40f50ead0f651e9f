#pragma once

#include "app/headless/MoveTally.h"

#include <string>

namespace app
{

class HeadlessTapper;

// One kind of thing the headless player does in the game's screens (buy stats, collect the idle
// reward, ...), by tapping through them as a finger would.
class HeadlessMove
{
public:
    virtual ~HeadlessMove() = default;

    // Called before a frame while it is this move's turn; false when it has nothing (more) to do
    // now, and the turn passes on. A move that opened a screen closes it before it gives the turn up.
    virtual bool Step(HeadlessTapper& tapper) = 0;
    // What the game did for the move so far (levels bought, rewards paid), never what it tapped.
    virtual MoveTally Tally() const = 0;
    // The tally for the run's summary ("stat levels bought 31"); empty when nothing.
    std::string Summary() const { return Tally().Text(); }
};

} // namespace app
