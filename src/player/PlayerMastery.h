#pragma once

#include "player/PlayerData.h"

// The mastery tree: node levels bought with mastery points.
class PlayerMastery : public PlayerData
{
public:
    explicit PlayerMastery(SnapshotDataProperty& owner);
};
