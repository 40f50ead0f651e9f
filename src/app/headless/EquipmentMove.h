#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// The headless player's weapons and armor: when it owns a better item than the one equipped, or
// copies pay for a level, it opens the character tab, then the weapon and the armor screen, and
// taps auto-equip and level-up-all. It closes what it opened.
class EquipmentMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    enum class ePhase
    {
        Idle,
        Working,
        Closing,
    };
    // Something to do for weapons (1) or armors (2).
    static bool Wanted(int kind);
    bool Work(HeadlessTapper& tapper);
    bool Close(HeadlessTapper& tapper);

    ePhase _phase = ePhase::Idle;
    int _kind = 1;
    int _stalled = 0;
    std::int64_t _levelsBefore = 0;
    std::int64_t _levelsGained = 0;
    int _equips = 0;
};

} // namespace app
