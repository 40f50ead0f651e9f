#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstdint>
#include <string_view>

namespace app
{

// A move that plays its turn in phases, one tap a frame: it opens what it works in, works there
// and closes what it opened. A result shown over the screens is closed first; a phase whose taps
// do not land for a while (a tutorial mask, a popup in the way) gives way to closing up, and
// closing up to the end of the turn.
class PhasedTapMove : public HeadlessMove
{
public:
    // Frames a phase may wait for a tap to land before the move gives it up.
    static constexpr int kPatienceFrames = 180;

    bool Step(HeadlessTapper& tapper) final;

protected:
    // The levels of a save's level map together: the moves count their level-ups by it.
    template <typename LevelMap>
    static std::int64_t LevelSum(const LevelMap& levels)
    {
        std::int64_t sum = 0;
        for (const auto& [key, level] : levels)
            sum += level;
        return sum;
    }

    enum class ePhase
    {
        Idle,
        Opening,
        Working,
        Closing,
    };

    // The game is far enough for the move to look at its screens.
    virtual bool Playable() const = 0;
    // A turn may start: the phase it starts in, noting what the move will count; Idle when there
    // is nothing to do now.
    virtual ePhase BeginTurn() = 0;
    // The exit of the result that closes before anything else.
    virtual std::string_view ResultExit() const = 0;
    // One action of a phase; false when the phase has nothing to tap. A phase moves on by setting
    // `_phase`; Close sets Idle once everything is closed.
    virtual bool Open(HeadlessTapper& tapper);
    virtual bool Work(HeadlessTapper& tapper) = 0;
    virtual bool Close(HeadlessTapper& tapper) = 0;

    ePhase _phase = ePhase::Idle;

private:
    int _stalled = 0;
};

} // namespace app
