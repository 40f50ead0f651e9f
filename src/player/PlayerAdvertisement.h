#pragma once

#include "player/PlayerData.h"

// Rewarded ads watched and the VIP level they give.
class PlayerAdvertisement : public PlayerData
{
public:
    explicit PlayerAdvertisement(SnapshotDataProperty& owner);

    // The level last computed: 0 to 10, one per 50 watched ads.
    int VIPLevel() const { return _vipLevel; }
    // The level the watched ads give now.
    int GetVIPLevel() const;

private:
    int _vipLevel = 0;
};
