#pragma once

#include "player/PlayerData.h"

#include <string_view>

// Coupon codes: each coupon pays once per account, within its dates.
class PlayerCoupon : public PlayerData
{
public:
    explicit PlayerCoupon(SnapshotDataProperty& owner);

    // Redeems a code as the player typed it (letter case counts). Empty when no coupon has that code
    // or it has not opened yet, Used when this account redeemed it before, DateException when it is
    // over; Possible when it was redeemed now and its rewards granted. Nothing is uploaded here.
    eCouponResult SubmitCouponCode(std::string_view code);
};
