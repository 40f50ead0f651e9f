#pragma once

#include "player/PlayerData.h"

// Rewarded ads watched and the VIP level they give.
class PlayerAdvertisement : public PlayerData
{
public:
    explicit PlayerAdvertisement(SnapshotDataProperty& owner);
};
