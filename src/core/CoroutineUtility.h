#pragma once

#include "engine/Routine.h"

// The game's own waits for frame-stepped routines.
class CoroutineUtility
{
public:
    // Ends after `targetTime` seconds: of game time (TimeManager::DeltaTime, which stands still
    // while game time is stopped and runs fast in double speed) when `usePreferenceDeltaTime`,
    // else of the engine's unscaled frame time. Ends at once for 0 or less.
    static engine::Routine Wait(float targetTime, bool usePreferenceDeltaTime = true);
};
