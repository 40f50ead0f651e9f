#pragma once

#include "app/headless/PhasedTapMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's character select: when the main character can take mana stones, it opens
// the select screen from the character tab and taps them in; when it owns a better character
// (higher grade, then higher level) it previews and selects that one. It closes what it opened.
class CharacterChangeMove final : public PhasedTapMove
{
public:
    // Feeding taps in one turn, so the other moves get theirs.
    static constexpr int kTapsPerTurn = 40;

    MoveTally Tally() const override;

private:
    // The owned character to switch to; 0 when the main one is the best.
    static std::int64_t BetterCharacter();
    static bool CanFeedMain();
    bool Playable() const override;
    ePhase BeginTurn() override;
    std::string_view ResultExit() const override;
    bool Open(HeadlessTapper& tapper) override;
    bool Work(HeadlessTapper& tapper) override;
    bool Close(HeadlessTapper& tapper) override;

    int _taps = 0;
    std::int64_t _levelsBefore = 0;
    std::int64_t _mainBefore = 0;
    std::int64_t _levelsGained = 0;
    int _switches = 0;
};

} // namespace app
