/*
 * Passes the coupon module's claim, pending and settle requests to the coupon ledger under the
 * current player's id.
 */
#include "flow/CouponClaims.h"

#include "engine/Log.h"
#include "flow/NetworkManager.h"

CouponClaims::CouponClaims(services::CouponLedger& ledger)
    : CouponClaims(ledger, &NetworkManager::CurrentSaveOwnerID)
{
}

CouponLink::Claim CouponClaims::ClaimCoupon(std::int64_t coupon)
{
    // The id is asked for on each call instead of being stored, so a change of save owner counts
    // from the next one.
    switch (_ledger.ClaimCoupon(_uid(), coupon))
    {
    case services::CouponLedger::Claim::Claimed:
        return Claim::Claimed;
    case services::CouponLedger::Claim::Taken:
        return Claim::Taken;
    case services::CouponLedger::Claim::Unavailable:
        break;
    }
    // Reached for Unavailable and for a value that no case names.
    return Claim::Unavailable;
}

std::optional<std::vector<std::int64_t>> CouponClaims::PendingCoupons()
{
    return _ledger.PendingCoupons(_uid());
}

void CouponClaims::SettleCoupon(std::int64_t coupon)
{
    // Left pending, the next start finds the reward in the save and settles it then.
    if (!_ledger.SettleCoupon(_uid(), coupon))
        engine::Log::Warning("coupon {} stays pending: its claim could not be settled", coupon);
}
