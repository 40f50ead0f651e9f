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
    if (now > coupon->ValidDate)
        return eCouponResult::DateException;

    // The service's record decides: a save edited back to before the redemption pays nothing.
    CouponLink* service = Owner().Context().Coupons;
    const CouponLink::Claim claim = service ? service->ClaimCoupon(index) : CouponLink::Claim::Unavailable;
    if (claim == CouponLink::Claim::Taken)
    {
        used.push_back(index);
        return eCouponResult::Used;
    }
    if (claim != CouponLink::Claim::Claimed)
    {
        engine::Log::Warning("coupon {} not redeemed: the coupon service cannot record it", index);
        return eCouponResult::Empty;
    }
    used.push_back(index);
    for (std::size_t i = 0; i < coupon->RewardIndex.size() && i < coupon->RewardAmount.size(); ++i)
        AddAssetReward(coupon->RewardIndex[i], {coupon->RewardAmount[i]});
    if (NetworkLink* network = Owner().Context().Network)
        network->CommitPlayerData(kCommitDelaySeconds);
    return eCouponResult::Possible;
}
