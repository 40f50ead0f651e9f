#pragma once

#include "player/PlayerData.h"

// The skills: slots, summons and level-ups.
class PlayerSkill : public PlayerData
{
public:
    explicit PlayerSkill(SnapshotDataProperty& owner);
};
