#pragma once

#include "player/PlayerData.h"

// The data of the analytics events.
class PlayerAnalytics : public PlayerData
{
public:
    explicit PlayerAnalytics(SnapshotDataProperty& owner);
};
