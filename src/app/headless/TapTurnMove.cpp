#include "app/headless/TapTurnMove.h"

#include "app/headless/HeadlessTapper.h"

namespace app
{

void TapTurnMove::EndTurn()
{
    Tally();
    _inTurn = false;
    _taps = 0;
    _stalled = 0;
}

bool TapTurnMove::Step(HeadlessTapper& tapper)
{
    if (!Playable())
        return false;
    if (_inTurn)
        Tally();
    if (_settle > 0)
    {
        // The last tap's screen changes before the next tap is chosen.
        --_settle;
        return true;
    }
    if (_inTurn && Waiting())
        return true;
    const bool closing = _taps >= kTapsPerTurn || _stalled > kPatienceFrames;
    const std::string_view tap = NextTap(closing);
    if (tap.empty() || (!_inTurn && !HeadlessTapper::CanTap(tap)))
    {
        // Nothing to do, or a tutorial still locks the way in: the turn passes on.
        if (_inTurn)
            EndTurn();
        return false;
    }
    if (!_inTurn)
    {
        _inTurn = true;
        BeginTurn();
    }
    if (!tapper.TapNow(tap))
    {
        // Even the closing taps do not land: give the turn up rather than hold the game.
        if (++_stalled > 2 * kPatienceFrames)
        {
            EndTurn();
            return false;
        }
        return true;
    }
    ++_taps;
    _stalled = 0;
    _settle = kSettleFrames;
    Tapped(tap);
    return true;
}

} // namespace app
