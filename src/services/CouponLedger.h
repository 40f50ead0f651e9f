#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace services
{

// The coupon service's record of which account redeemed which coupon: a coupon pays once per
// account, whatever the account's save says. A claim stays pending until the save holding its
// reward is written, so a quit in between cannot lose the reward: the next start pays it.
class CouponLedger
{
public:
    enum class Claim
    {
        // Recorded now, pending: the coupon may pay.
        Claimed,
        // The account redeemed it before, and a save held its reward.
        Taken,
        // The record could not be read or written; nothing may pay.
        Unavailable,
    };

    virtual ~CouponLedger() = default;

    // Records the coupon as redeemed by the account, pending, unless a save already held its
    // reward. A claim still pending is claimed again: its reward never reached a save.
    virtual Claim ClaimCoupon(const std::string& uid, std::int64_t coupon) = 0;
    // The account's pending claims, lowest coupon first; none when the record cannot be read.
    virtual std::optional<std::vector<std::int64_t>> PendingCoupons(const std::string& uid) = 0;
    // A save holding the coupon's reward was written; false when nothing was pending or the record
    // cannot be written (the claim then stays pending).
    virtual bool SettleCoupon(const std::string& uid, std::int64_t coupon) = 0;
};

} // namespace services
