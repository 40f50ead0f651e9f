#include "data/AttendanceData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

namespace
{

// The save keys rows by the cached index texts, which run from 1 to 200.
std::string IndexText(int64_t index, const RawRow& row)
{
    if (!ClientConst::HasLongToString(index))
        row.Fail("Index", fmt::format("index {} lies outside 1 to {}", index, ClientConst::NumberCacheSize));
    return ClientConst::LongToString(index);
}

} // namespace

AttendanceData::AttendanceData(int64_t index, const RawRow& row)
    : Index(index), IndexToString(IndexText(index, row)), Day(row.GetLong("Day")),
      RewardValue(row.GetLong("RewardValue")), RewardType(row.GetEnum(ClientConst::AssetType(), "RewardType"))
{
}

} // namespace Data
