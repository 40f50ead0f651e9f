#pragma once

#include "player/PlayerData.h"

// The heroes: levels, experience and passives.
class PlayerCharacters : public PlayerData
{
public:
    explicit PlayerCharacters(SnapshotDataProperty& owner);
};
