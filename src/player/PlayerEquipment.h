#pragma once

#include "player/PlayerData.h"

// Weapons and armor: summons, level-ups and what is equipped.
class PlayerEquipment : public PlayerData
{
public:
    explicit PlayerEquipment(SnapshotDataProperty& owner);
};
