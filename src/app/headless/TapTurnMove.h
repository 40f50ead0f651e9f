#pragma once

#include "app/headless/HeadlessMove.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

#include <string>
#include <string_view>

namespace app
{

// The main panel, once the interface is up.
inline UMainUI* Main()
{
    return UIManager::HasInstance() ? UIManager::Instance().Main() : nullptr;
}

// A component at a path below the main panel; null when absent.
template <typename T>
T* OnPanel(std::string_view path)
{
    UMainUI* main = Main();
    engine::Transform* t = main ? main->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// A move that plays its turn as a run of taps chosen one at a time: it waits a few frames after
// each tap for the screen to change, gives up a tap that does not land after a while and closes
// up, and after a number of taps closes what it opened and passes the turn on.
class TapTurnMove : public HeadlessMove
{
public:
    static constexpr int kTapsPerTurn = 40;
    // Frames after a tap before the next is chosen.
    static constexpr int kSettleFrames = 6;
    // Frames a tap may wait to land before the move closes up and gives its turn up.
    static constexpr int kPatienceFrames = 180;

    bool Step(HeadlessTapper& tapper) final;

protected:
    // The game is far enough for the move to look at its screens.
    virtual bool Playable() const = 0;
    // The next tap towards the work there is, or (closing) the tap that closes what is open; empty
    // when nothing is open and there is nothing to do. Valid until the next call: it is asked every
    // frame, also while no tap is due, so a move keeps its paths rather than building them.
    virtual std::string_view NextTap(bool closing) const = 0;
    // A turn starts: the move notes what it will count.
    virtual void BeginTurn() = 0;
    // Each frame of a turn and at its end: the move counts what changed (a tap lands frames after it
    // is pressed).
    virtual void Tally() = 0;
    // The move keeps its turn without tapping while something on screen runs.
    virtual bool Waiting() const { return false; }
    // A tap was pressed.
    virtual void Tapped(std::string_view /*tap*/) {}

private:
    void EndTurn();

    int _taps = 0;
    int _stalled = 0;
    int _settle = 0;
    bool _inTurn = false;
};

} // namespace app
