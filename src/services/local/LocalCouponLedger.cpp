#include "services/local/LocalCouponLedger.h"

#include "engine/Log.h"

namespace services
{

CouponLedger::Claim LocalCouponLedger::ClaimCoupon(const std::string& uid, std::int64_t coupon)
{
    if (uid.empty())
        return Claim::Unavailable;
    try
    {
        SqliteDatabase::Transaction transaction(db_);
        auto find = db_.Prepare("SELECT 1 FROM coupon_claims WHERE uid = ?1 AND coupon = ?2");
        find.Bind(1, uid).Bind(2, coupon);
        if (find.Step())
            return Claim::Taken;
        auto insert = db_.Prepare("INSERT INTO coupon_claims(uid, coupon) VALUES (?1, ?2)");
        insert.Bind(1, uid).Bind(2, coupon);
        insert.Step();
        transaction.Commit();
        return Claim::Claimed;
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning("the coupon record could not be written: {}", e.what());
        return Claim::Unavailable;
    }
}

} // namespace services
