#pragma once

#include "player/PlayerData.h"

// The partners: slots, summons and level-ups.
class PlayerParnter : public PlayerData
{
public:
    explicit PlayerParnter(SnapshotDataProperty& owner);
};
