#pragma once

#include "player/PlayerData.h"

// Store purchases and their limits.
class PlayerPurchasing : public PlayerData
{
public:
    explicit PlayerPurchasing(SnapshotDataProperty& owner);

    // Zeroes the purchase counts of the daily products; called by the day change.
    void DailyChanged();

    // Zeroes the purchase counts of the weekly products; called by the week change.
    void WeeklyChanged();
};
