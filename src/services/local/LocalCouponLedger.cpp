/*
 * Tracks a coupon through two states: ClaimCoupon inserts a pending row, SettleCoupon clears the
 * flag, and PendingCoupons lists what was claimed but not settled. Database errors are logged and
 * turned into a return value.
 */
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
        // Lookup and insert belong to one transaction. The early return below skips the commit,
        // which loses nothing as nothing was written.
        SqliteDatabase::Transaction transaction(db_);
        auto find = db_.Prepare("SELECT pending FROM coupon_claims WHERE uid = ?1 AND coupon = ?2");
        find.Bind(1, uid).Bind(2, coupon);
        // A row still pending answers Claimed again, so a claim cut short before it was settled
        // can be repeated; a settled one is Taken.
        if (find.Step())
            return find.Int(0) != 0 ? Claim::Claimed : Claim::Taken;
        auto insert = db_.Prepare("INSERT INTO coupon_claims(uid, coupon, pending) VALUES (?1, ?2, 1)");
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

// None means the record could not be read or the uid is empty; an empty list means nothing is
// pending.
std::optional<std::vector<std::int64_t>> LocalCouponLedger::PendingCoupons(const std::string& uid)
{
    if (uid.empty())
        return std::nullopt;
    try
    {
        std::vector<std::int64_t> pending;
        auto stmt =
            db_.Prepare("SELECT coupon FROM coupon_claims WHERE uid = ?1 AND pending != 0 ORDER BY coupon");
        stmt.Bind(1, uid);
        while (stmt.Step())
            pending.push_back(stmt.Int(0));
        return pending;
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning("the coupon record could not be read: {}", e.what());
        return std::nullopt;
    }
}

bool LocalCouponLedger::SettleCoupon(const std::string& uid, std::int64_t coupon)
{
    try
    {
        // Only a pending row is changed and returned, so settling the same coupon twice gives
        // true, then false.
        auto stmt = db_.Prepare("UPDATE coupon_claims SET pending = 0 WHERE uid = ?1 AND coupon = ?2"
                                " AND pending != 0 RETURNING coupon");
        stmt.Bind(1, uid).Bind(2, coupon);
        return stmt.Step();
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning("the coupon record could not be written: {}", e.what());
        return false;
    }
}

} // namespace services
