#pragma once

#include "core/DateTime.h"

#include <cstdint>

// What a building holds after its income since the last collection has been settled.
struct PlunderIncomeSettlement
{
    // The income pile, within 0 and the storage cap.
    double Assets = 0.0;
    // The experience pile, within 0 and the experience cap.
    std::int64_t Exp = 0;
    // Whole cycles counted by this settlement.
    std::int64_t Cycles = 0;
    // Seconds already spent in the cycle now running; 0 while no character works there.
    float GaugeSeconds = 0.0f;
    // The building's date as saved now: where the cycle under way started. A gauge that runs by
    // the clock from it counts what the next settlement will.
    DateTime CycleStarted = DateTimeMinValue;
    // The pile has reached the storage cap, so production waits for a collection.
    bool IsStorageFull = false;
};
