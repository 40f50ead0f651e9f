#pragma once

#include "player/PlayerData.h"

// The plunder buildings, their income, level and quests.
class PlayerPlunder : public PlayerData
{
public:
    explicit PlayerPlunder(SnapshotDataProperty& owner);
};
