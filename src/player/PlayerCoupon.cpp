/*
 * Turns a typed coupon code into a one-time payment and finishes payments that an earlier run left
 * open. SubmitCouponCode goes through the local checks before it asks the coupon service for a
 * claim, and only a claim granted now reaches Pay. RestoreClaims walks the claims the service
 * still holds as pending and settles or pays each one it has a row for. The save's used list
 * separates the two cases: an index in it means the reward is already there.
 */
#include "player/PlayerCoupon.h"

#include "data/CouponTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/CouponLink.h"
#include "player/NetworkLink.h"
#include "player/PlayerContext.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>

PlayerCoupon::PlayerCoupon(SnapshotDataProperty& owner) : PlayerData(owner) {}

bool PlayerCoupon::IsWellFormed(std::string_view code)
{
    return code.size() <= kMaxCodeLength &&
           std::ranges::all_of(
               code, [](char c)
               { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

eCouponResult PlayerCoupon::SubmitCouponCode(std::string_view code)
{
    if (!IsWellFormed(code))
        return eCouponResult::Empty;
    const CouponTable& table = DataManager::Get<CouponTable>();
    // Index 0 stands for no match, so it is never looked up as a row.
    const std::int64_t index = table.GetMatchedCouponIndex(code);
    const Data::CouponData* coupon = index == 0 ? nullptr : table.Item(index);
    if (coupon == nullptr)
        return eCouponResult::Empty;

    SnapshotData::LongList& used = Data().UsedCoupon();
    if (std::ranges::find(used, index) != used.end())
        return eCouponResult::Used;
    const DateTime now = Owner().UtcNow();
    // A coupon that has not opened yet looks like no coupon at all.
    if (now < coupon->RegistDate)
        return eCouponResult::Empty;
    // Both limits are inclusive: a code sent exactly at RegistDate or at ValidDate still passes.
    if (now > coupon->ValidDate)
        return eCouponResult::DateException;

    // The service's record decides: a save edited back to before the redemption pays nothing.
    CouponLink* service = Owner().Context().Coupons;
    const CouponLink::Claim claim = service ? service->ClaimCoupon(index) : CouponLink::Claim::Unavailable;
    if (claim == CouponLink::Claim::Taken)
    {
        // Copies the service's record into the save, so the next try already ends at the list
        // check above.
        used.push_back(index);
        return eCouponResult::Used;
    }
    if (claim != CouponLink::Claim::Claimed)
    {
        engine::Log::Warning("coupon {} not redeemed: the coupon service cannot record it", index);
        return eCouponResult::Unavailable;
    }
    Pay(index, *coupon);
    return eCouponResult::Possible;
}

void PlayerCoupon::RestoreClaims()
{
    CouponLink* service = Owner().Context().Coupons;
    if (service == nullptr)
        return;
    const auto pending = service->PendingCoupons();
    if (!pending)
    {
        engine::Log::Warning("coupon claims not checked: the coupon service cannot be reached");
        return;
    }
    const CouponTable& table = DataManager::Get<CouponTable>();
    const SnapshotData::LongList& used = Data().UsedCoupon();
    for (const std::int64_t index : *pending)
    {
        // The coupon and its reward reach the save in the same write.
        if (std::ranges::find(used, index) != used.end())
        {
            // Only the settlement is missing here; calling Pay would grant the reward a second
            // time.
            service->SettleCoupon(index);
            continue;
        }
        const Data::CouponData* coupon = table.Item(index);
        if (coupon == nullptr)
        {
            engine::Log::Error("coupon {} was claimed but the coupon table has no such coupon: nothing paid",
                               index);
            // The claim is left unsettled, so it is not lost if a later table has the row.
            continue;
        }
        engine::Log::Info("coupon {} was claimed before the game ended and its reward never saved: paid now",
                          index);
        Pay(index, *coupon);
    }
}

void PlayerCoupon::Pay(std::int64_t index, const Data::CouponData& coupon)
{
    Data().UsedCoupon().push_back(index);
    // Rewards and amounts pair up by position and the shorter list ends the loop: three indexes
    // with two amounts pay two rewards.
    for (std::size_t i = 0; i < coupon.RewardIndex.size() && i < coupon.RewardAmount.size(); ++i)
        AddAssetReward(coupon.RewardIndex[i], {coupon.RewardAmount[i]});
    CouponLink* service = Owner().Context().Coupons;
    // The callback holds copies of the pointer and the index, so it needs neither this module nor
    // the coupon row. After a failed write the claim stays pending for RestoreClaims.
    if (NetworkLink* network = Owner().Context().Network)
        network->ForceCommitData(
            [service, index](bool written)
            {
                if (written && service != nullptr)
                    service->SettleCoupon(index);
            });
}
