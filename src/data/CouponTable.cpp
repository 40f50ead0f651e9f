/*
 * Finds the coupon for a code by hashing the code with a row's salt and comparing the result with
 * the stored digest. HashCode defines that format, so the data and the lookup must agree on it.
 * The match ignores the validity dates.
 */
#include "data/CouponTable.h"

#include "core/Sha256.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::CouponData* CouponTable::Item(int64_t index) const
{
    const auto found = _couponDic.find(index);
    return found == _couponDic.end() ? nullptr : &found->second;
}

int64_t CouponTable::GetMatchedCouponIndex(std::string_view code) const
{
    for (const auto& [index, coupon] : _couponDic)
    {
        // The salt belongs to the row, so the hash is computed anew for each row until one
        // matches.
        if (HashCode(coupon.Salt, code) == coupon.Code)
            return index;
    }
    return 0;
}

std::string CouponTable::HashCode(std::string_view salt, std::string_view code)
{
    Sha256 hash;
    // The salt goes in first: salt "ab" and code "cd" give the digest of "abcd". Swapping the two
    // calls would change the digests and break the match with the stored ones.
    hash.Update(salt);
    hash.Update(code);
    return Sha256::ToHex(hash.Finish());
}

void CouponTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (const auto& [index, coupon] : _couponDic)
    {
        if (coupon.ValidDate < coupon.RegistDate)
            check.Fail(index, "ValidDate", "the coupon stops being valid before it starts");
        // Using the same i for the amounts relies on the row constructor having refused lists of
        // unequal length.
        for (size_t i = 0; i < coupon.RewardIndex.size(); ++i)
            check.SingleAmountReward(index, "RewardIndex", static_cast<eAssetType>(coupon.RewardIndex[i]),
                                     coupon.RewardAmount[i]);
    }
}

void CouponTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Code", "Salt", "RegistDate", "ValidDate", "RewardIndex", "RewardAmount"}))
        return;
    ForEachRow([&](const RawRow& row) { _couponDic.emplace(row.Key(), Data::CouponData(row.Key(), row)); });
}
