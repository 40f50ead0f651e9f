/*
 * Turns a coupon row into its fields and refuses the row when they break the coupon rules. The
 * members are read first, and the constructor body then checks digest, salt and rewards. Later
 * code can therefore pair the two reward lists by position without comparing their sizes.
 */
#include "data/CouponData.h"

#include "core/Enums.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

namespace
{

// Upper-case digits are refused because the digest is later compared as text with a lower-case one
// and would never match.
bool IsHexDigest(const std::string& text)
{
    if (text.size() != 64)
        return false;
    for (const char c : text)
    {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

CouponData::CouponData(int64_t index, const RawRow& row)
    : Index(index), Code(row.GetText("Code")), Salt(row.GetText("Salt")),
      RegistDate(row.GetDate("RegistDate")), ValidDate(row.GetDate("ValidDate")),
      RewardIndex(row.GetLongList("RewardIndex")), RewardAmount(row.GetLongList("RewardAmount"))
{
    if (!IsHexDigest(Code))
        row.Fail("Code",
                 "not a SHA-256 digest of 64 lower-case hexadecimal digits; codes are never shipped in "
                 "the clear");
    if (Salt.empty())
        row.Fail("Salt", "every coupon needs a salt");
    for (const int64_t type : RewardIndex)
    {
        // Tested on the number, before it is used as an eAssetType; Length itself is already out
        // of range.
        if (type < 0 || type >= static_cast<int64_t>(eAssetType::Length))
            row.Fail("RewardIndex", fmt::format("{} is no asset type number", type));
    }
    if (RewardIndex.size() != RewardAmount.size())
        row.Fail("RewardAmount",
                 fmt::format("{} rewards but {} amounts; each reward needs exactly one amount",
                             RewardIndex.size(), RewardAmount.size()));
}

} // namespace Data
