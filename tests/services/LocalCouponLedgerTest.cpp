#include "services/local/LocalCouponLedger.h"

#include "ServiceWorld.h"

namespace
{

using services::CouponLedger;
using Claim = CouponLedger::Claim;

class CouponLedgerTest : public services_test::DatabaseTest
{
};

// A claim stays pending until a save with its reward is written: claimed again meanwhile it pays
// again (no save holds it), settled it is taken. Claims of a ledger from before pending claims read
// as settled, and an unusable record claims nothing.
TEST_F(CouponLedgerTest, AClaimIsPendingUntilItsSaveIsWritten)
{
    db->Execute("ALTER TABLE coupon_claims DROP COLUMN pending;"
                "INSERT INTO coupon_claims(uid, coupon) VALUES ('me', 2)");
    Reopen();
    services::LocalCouponLedger ledger(*db);
    EXPECT_EQ(ledger.ClaimCoupon("me", 2), Claim::Taken) << "an older claim";
    EXPECT_EQ(ledger.ClaimCoupon("me", 1), Claim::Claimed);
    EXPECT_EQ(ledger.PendingCoupons("me"), std::vector<std::int64_t>{1});
    EXPECT_EQ(ledger.PendingCoupons("someone-else"), std::vector<std::int64_t>{});
    EXPECT_EQ(ledger.ClaimCoupon("me", 1), Claim::Claimed) << "its reward reached no save";
    EXPECT_TRUE(ledger.SettleCoupon("me", 1));
    EXPECT_FALSE(ledger.SettleCoupon("me", 1)) << "settled once";
    EXPECT_EQ(ledger.PendingCoupons("me"), std::vector<std::int64_t>{});
    EXPECT_EQ(ledger.ClaimCoupon("me", 1), Claim::Taken);
    EXPECT_EQ(ledger.ClaimCoupon("someone-else", 1), Claim::Claimed) << "once per player";

    db->Execute("DROP TABLE coupon_claims");
    EXPECT_EQ(ledger.ClaimCoupon("me", 3), Claim::Unavailable);
    EXPECT_EQ(ledger.PendingCoupons("me"), std::nullopt);
    EXPECT_FALSE(ledger.SettleCoupon("me", 1));
}

} // namespace
