#pragma once

#include "player/PlayerData.h"

// The three blesses and their timers.
class PlayerBless : public PlayerData
{
public:
    explicit PlayerBless(SnapshotDataProperty& owner);
};
