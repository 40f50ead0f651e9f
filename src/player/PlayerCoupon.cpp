#include "player/PlayerCoupon.h"

#include "data/CouponTable.h"
#include "data/loader/DataManager.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>

PlayerCoupon::PlayerCoupon(SnapshotDataProperty& owner) : PlayerData(owner) {}

eCouponResult PlayerCoupon::SubmitCouponCode(std::string_view code)
{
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

    used.push_back(index);
    for (std::size_t i = 0; i < coupon->RewardIndex.size() && i < coupon->RewardAmount.size(); ++i)
        AddAssetReward(coupon->RewardIndex[i], {coupon->RewardAmount[i]});
    return eCouponResult::Possible;
}
