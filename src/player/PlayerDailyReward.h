#pragma once

#include "player/PlayerData.h"

// The floating daily reward box and the daily cooldown buff.
class PlayerDailyReward : public PlayerData
{
public:
    explicit PlayerDailyReward(SnapshotDataProperty& owner);
};
