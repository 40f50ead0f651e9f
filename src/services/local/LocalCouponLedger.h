#pragma once

#include "services/CouponLedger.h"
#include "services/local/SqliteDatabase.h"

namespace services
{

// The coupon record in the shared database, one row per account and coupon.
class LocalCouponLedger final : public CouponLedger
{
public:
    explicit LocalCouponLedger(SqliteDatabase& db) : db_(db) {}

    Claim ClaimCoupon(const std::string& uid, std::int64_t coupon) override;
    std::optional<std::vector<std::int64_t>> PendingCoupons(const std::string& uid) override;
    bool SettleCoupon(const std::string& uid, std::int64_t coupon) override;

private:
    SqliteDatabase& db_;
};

} // namespace services
