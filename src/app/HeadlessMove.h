#pragma once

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
    // What the move has done so far, for the run's summary ("stat levels bought 31"); empty when
    // nothing.
    virtual std::string Summary() const = 0;
};

} // namespace app
