#pragma once

#include "app/headless/PhasedTapMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's weapons and armor: when it owns a better item than the one equipped, or
// copies pay for a level, it opens the character tab, then the weapon and the armor screen, and
// taps auto-equip and level-up-all. It closes what it opened.
class EquipmentMove final : public PhasedTapMove
{
public:
    MoveTally Tally() const override;

private:
    // Something to do for weapons (1) or armors (2).
    static bool Wanted(int kind);
    bool Playable() const override;
    // Starts in the work: the character tab opens from there.
    ePhase BeginTurn() override;
    std::string_view ResultExit() const override;
    bool Work(HeadlessTapper& tapper) override;
    bool Close(HeadlessTapper& tapper) override;

    int _kind = 1;
    std::int64_t _levelsBefore = 0;
    std::int64_t _levelsGained = 0;
    int _equips = 0;
};

} // namespace app
