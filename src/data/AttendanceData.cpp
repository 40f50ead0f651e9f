/*
 * Builds one attendance reward from a table row; the index comes from the caller, the day and
 * reward from named columns.
 */
#include "data/AttendanceData.h"

#include "core/ClientConst.h"
#include "data/ItemIndex.h"
#include "data/loader/RawRow.h"

namespace Data
{

AttendanceData::AttendanceData(int64_t index, const RawRow& row)
    : Index(index), IndexToString(ItemIndex::Text(index, row)), Day(row.GetLong("Day")),
      RewardValue(row.GetLong("RewardValue")), RewardType(row.GetEnum(ClientConst::AssetType(), "RewardType"))
{
}

} // namespace Data
