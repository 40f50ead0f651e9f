/*
 * Runs the phase machine that derived moves fill in: BeginTurn picks the phase, then each step
 * makes one call for it, with a showing result closed first.
 */
#include "app/headless/PhasedTapMove.h"

#include "app/headless/HeadlessTapper.h"

namespace app
{

bool PhasedTapMove::Step(HeadlessTapper& tapper)
{
    if (!Playable())
        return false;
    if (_phase == ePhase::Idle)
    {
        _phase = BeginTurn();
        if (_phase == ePhase::Idle)
            return false;
        _stalled = 0;
    }
    bool acted = false;
    if (HeadlessTapper::CanTap(ResultExit()))
        acted = tapper.TapNow(ResultExit());
    else if (_phase == ePhase::Opening)
        acted = Open(tapper);
    else if (_phase == ePhase::Working)
        acted = Work(tapper);
    else
        acted = Close(tapper);
    if (_phase == ePhase::Idle)
        return false;
    // An action resets the count, so it takes 181 fruitless steps in a row to give up a phase.
    _stalled = acted ? 0 : _stalled + 1;
    if (_stalled > kPatienceFrames)
    {
        _phase = _phase == ePhase::Closing ? ePhase::Idle : ePhase::Closing;
        _stalled = 0;
    }
    return _phase != ePhase::Idle;
}

bool PhasedTapMove::Open(HeadlessTapper& /*tapper*/)
{
    _phase = ePhase::Working;
    return true;
}

} // namespace app
