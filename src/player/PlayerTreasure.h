#pragma once

#include "player/PlayerData.h"

// The treasures: owned effects and the bonuses of the equipped ones.
class PlayerTreasure : public PlayerData
{
public:
    explicit PlayerTreasure(SnapshotDataProperty& owner);
};
