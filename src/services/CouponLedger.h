#pragma once

#include <cstdint>
#include <string>

namespace services
{

// The coupon service's record of which account redeemed which coupon: a coupon pays once per
// account, whatever the account's save says.
class CouponLedger
{
public:
    enum class Claim
    {
        // Recorded now: the coupon may pay.
        Claimed,
        // The account redeemed it before.
        Taken,
        // The record could not be read or written; nothing may pay.
        Unavailable,
    };

    virtual ~CouponLedger() = default;

    // Records the coupon as redeemed by the account, unless it is already.
    virtual Claim ClaimCoupon(const std::string& uid, std::int64_t coupon) = 0;
};

} // namespace services
