#pragma once

#include "player/CouponLink.h"
#include "services/CouponLedger.h"

#include <functional>
#include <string>

// The coupon module's link over the coupon service, for the signed-in player.
class CouponClaims final : public CouponLink
{
public:
    using Uid = std::function<std::string()>;

    CouponClaims(services::CouponLedger& ledger, Uid uid) : _ledger(ledger), _uid(std::move(uid)) {}

    Claim ClaimCoupon(std::int64_t coupon) override;

private:
    services::CouponLedger& _ledger;
    Uid _uid;
};
