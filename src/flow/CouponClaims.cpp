#include "flow/CouponClaims.h"

CouponLink::Claim CouponClaims::ClaimCoupon(std::int64_t coupon)
{
    switch (_ledger.ClaimCoupon(_uid(), coupon))
    {
    case services::CouponLedger::Claim::Claimed:
        return Claim::Claimed;
    case services::CouponLedger::Claim::Taken:
        return Claim::Taken;
    case services::CouponLedger::Claim::Unavailable:
        break;
    }
    return Claim::Unavailable;
}
