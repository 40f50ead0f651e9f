#pragma once

#include "player/PlayerData.h"

// The five trait slots and their re-rolls.
class PlayerTrait : public PlayerData
{
public:
    explicit PlayerTrait(SnapshotDataProperty& owner);
};
