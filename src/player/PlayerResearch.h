#pragma once

#include "player/PlayerData.h"

// Research levels and the library tool values they change.
class PlayerResearch : public PlayerData
{
public:
    explicit PlayerResearch(SnapshotDataProperty& owner);
};
