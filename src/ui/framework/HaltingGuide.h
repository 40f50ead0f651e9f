#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <functional>

class UGuideUI;

// A tutorial highlight that holds the game while it waits for its target: stage changes wait and
// game time stops, but only once the mask is armed; both come back when the target is tapped, or
// when the holder stops it (a screen that closes by any path).
class HaltingGuide
{
public:
    // Arms the mask row over its target and halts the game; false when there is no guide, no such
    // row or no such target: nothing is halted then and onDone never runs.
    bool Start(std::int64_t maskRow, std::function<void()> onDone);
    // Releases the game and hides the guide while it still waits; onDone does not run.
    void Stop();
    bool Running() const;

private:
    static void Halt(bool on);

    // Dropped with the interface.
    engine::Ref<UGuideUI> _guide;
};
