#pragma once

#include "app/headless/HeadlessMove.h"
#include "app/headless/HeadlessTapper.h"

#include <memory>
#include <string>
#include <vector>

namespace app
{

// The headless run's player once the game is on: every few seconds of game time it gives its
// moves a turn each, in order, and taps for them through the event system.
class HeadlessPlayer
{
public:
    // Seconds of game time between two rounds of the moves.
    static constexpr double kRoundSeconds = 5.0;
    // Frames one move may keep its turn; then the turn passes on (what stops it, a popup over its
    // screen, is answered by the round's first moves next time) and the move goes on at its next turn.
    static constexpr int kMostTurnFrames = 1200;

    // The moves of every screen the game has.
    static HeadlessPlayer Standard();

    void Add(std::unique_ptr<HeadlessMove> move);
    // Before each frame of the game.
    void Step();
    // What the moves have done, joined by "; "; empty when nothing.
    std::string Summary() const;
    // Each move's tally, in the moves' order.
    std::vector<MoveTally> Tallies() const;

private:
    std::vector<std::unique_ptr<HeadlessMove>> moves_;
    HeadlessTapper tapper_{{}};
    std::size_t turn_ = 0;
    // Frames the move whose turn it is has kept it.
    int turnFrames_ = 0;
    bool inRound_ = false;
    double nextRound_ = kRoundSeconds;
};

} // namespace app
