#pragma once

#include "player/CouponLink.h"
#include "services/CouponLedger.h"

#include <functional>
#include <string>

// The coupon module's link over the coupon service, for the player whose save is playing (`uid`
// gives none while nobody may claim).
class CouponClaims final : public CouponLink
{
public:
    using Uid = std::function<std::string()>;

    // For the player whose save the network manager holds.
    explicit CouponClaims(services::CouponLedger& ledger);
    CouponClaims(services::CouponLedger& ledger, Uid uid) : _ledger(ledger), _uid(std::move(uid)) {}

    Claim ClaimCoupon(std::int64_t coupon) override;
    std::optional<std::vector<std::int64_t>> PendingCoupons() override;
    void SettleCoupon(std::int64_t coupon) override;

private:
    services::CouponLedger& _ledger;
    Uid _uid;
};
