#pragma once

#include "core/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One coupon. The code itself is not shipped: `Code` is the SHA-256 (64 lower-case hexadecimal
// digits) of `Salt` followed by the code, see CouponTable::HashCode.
struct CouponData
{
    CouponData(int64_t index, const RawRow& row);

    int64_t Index;
    std::string Code;
    std::string Salt;
    // First and last valid moment, UTC.
    DateTime RegistDate;
    DateTime ValidDate;
    // eAssetType numbers, and one amount for each.
    std::vector<int64_t> RewardIndex;
    std::vector<int64_t> RewardAmount;
};

} // namespace Data
