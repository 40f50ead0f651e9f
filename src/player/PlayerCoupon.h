#pragma once

#include "player/PlayerData.h"

// Coupon codes and what they grant.
class PlayerCoupon : public PlayerData
{
public:
    explicit PlayerCoupon(SnapshotDataProperty& owner);
};
