#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's character select: when the main character can take mana stones, it opens
// the select screen from the character tab and taps them in; when it owns a better character
// (higher grade, then higher level) it previews and selects that one. It closes what it opened.
class CharacterChangeMove final : public HeadlessMove
{
public:
    // Feeding taps in one turn, so the other moves get theirs.
    static constexpr int kTapsPerTurn = 40;

    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    enum class ePhase
    {
        Idle,
        Opening,
        Working,
        Closing,
    };
    // The owned character to switch to; 0 when the main one is the best.
    static std::int64_t BetterCharacter();
    static bool CanFeedMain();
    // One action of the phase; false when the phase has nothing to tap.
    bool Open(HeadlessTapper& tapper);
    bool Work(HeadlessTapper& tapper);
    bool Close(HeadlessTapper& tapper);

    ePhase _phase = ePhase::Idle;
    int _taps = 0;
    int _stalled = 0;
    std::int64_t _levelsBefore = 0;
    std::int64_t _mainBefore = 0;
    std::int64_t _levelsGained = 0;
    int _switches = 0;
};

} // namespace app
