#pragma once

#include "player/PlayerData.h"

// The season pass: level, quests and rewards.
class PlayerSeasonPass : public PlayerData
{
public:
    explicit PlayerSeasonPass(SnapshotDataProperty& owner);

    // Draws new daily quests into season-pass slots 0 to 2; called by the day change.
    void DailyChanged();

    // Draws new weekly quests into season-pass slots 3 and 4; called by the week change.
    void WeeklyChanged();
};
