#pragma once

#include "player/PlayerData.h"

// Today's daily quests and their progress.
class PlayerDailyQuest : public PlayerData
{
public:
    explicit PlayerDailyQuest(SnapshotDataProperty& owner);
};
