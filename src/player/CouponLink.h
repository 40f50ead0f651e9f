#pragma once

#include <cstdint>

// The coupon service as the coupon module sees it: a coupon pays once per signed-in account.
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

    // Records the coupon as redeemed by the signed-in account, unless it already is.
    virtual Claim ClaimCoupon(std::int64_t coupon) = 0;
};
