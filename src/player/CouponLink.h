#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The coupon service as the coupon module sees it: a coupon pays once per player, the player whose
// save is playing. A claim stays pending until the save holding its reward is written.
class CouponLink
{
public:
    enum class Claim
    {
        Claimed,
        Taken,
        Unavailable,
    };

    virtual ~CouponLink() = default;

    // Records the coupon as redeemed by the player, pending, unless a save already held its reward.
    virtual Claim ClaimCoupon(std::int64_t coupon) = 0;
    // The player's claims whose reward no written save is known to hold; none when the service
    // cannot tell.
    virtual std::optional<std::vector<std::int64_t>> PendingCoupons() = 0;
    // A save holding the coupon's reward was written.
    virtual void SettleCoupon(std::int64_t coupon) = 0;
};
