#pragma once

#include "player/PlayerData.h"

#include <cstddef>
#include <string_view>

// Coupon codes: each coupon pays once per account, within its dates.
class PlayerCoupon : public PlayerData
{
public:
    explicit PlayerCoupon(SnapshotDataProperty& owner);

    // Redeems a code as the player typed it (letter case counts). Empty when no coupon has that code
    // or it has not opened yet (or the code is too long or holds anything but ASCII letters and
    // digits: it is not looked up), Used when this account redeemed it before (by its save or by the
    // coupon service's record), DateException when it is over; Possible when it was redeemed now:
    // the service recorded it, its rewards were granted and the save's commit is scheduled.
    eCouponResult SubmitCouponCode(std::string_view code);

    static constexpr std::size_t kMaxCodeLength = 32;
    static bool IsWellFormed(std::string_view code);
    // The redemption reaches the save with a commit this soon after.
    static constexpr float kCommitDelaySeconds = 1.5f;
};
