#pragma once

#include "player/PlayerData.h"

// The collection and its stat bonuses.
class PlayerEncyclopedia : public PlayerData
{
public:
    explicit PlayerEncyclopedia(SnapshotDataProperty& owner);
};
