#pragma once

#include "core/Enums.h"
#include "data/CouponData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>

// The coupons, by row index. The codes are matched through their salted hashes.
class CouponTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::CouponTable;

    CouponTable() = default;

    // The row, or null when absent.
    const Data::CouponData* Item(int64_t index) const;
    // The index of the first coupon, in file order, whose code is exactly `code` (letter case
    // counts); 0 when none is.
    int64_t GetMatchedCouponIndex(std::string_view code) const;

    // The text the Code column holds for a code: SHA-256 of the salt followed by the code (UTF-8
    // bytes), as 64 lower-case hexadecimal digits.
    static std::string HashCode(std::string_view salt, std::string_view code);

    // Dates in order and rewards that pay.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::CouponData> _couponDic;
};
