/*
 * Loads the attendance rows into a map by row index and checks them afterwards. Loading stops with
 * an empty map when a column is missing, so Item then returns null.
 */
#include "data/AttendanceTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

namespace
{

constexpr int64_t AttendanceDays = 7;

} // namespace

const Data::AttendanceData* AttendanceTable::Item(int64_t index) const
{
    const auto found = _attendanceDic.find(index);
    return found == _attendanceDic.end() ? nullptr : &found->second;
}

void AttendanceTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    // Walks the expected days, not the loaded rows, so that a gap is noticed. Row 3 must exist and
    // its Day must be 3.
    for (int64_t day = 1; day <= AttendanceDays; ++day)
    {
        const Data::AttendanceData* row = Item(day);
        if (!row)
            check.FailTable({}, fmt::format("the calendar has no row {} for day {}", day, day));
        else if (row->Day != day)
            check.Fail(day, "Day",
                       fmt::format("row {} is shown as day {} but says day {}", day, day, row->Day));
    }
    // Covers rows beyond day 7 too, which the loop above never visits.
    for (const auto& [index, row] : _attendanceDic)
        check.SingleAmountReward(index, "RewardType", row.RewardType, row.RewardValue);
}

void AttendanceTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Day", "RewardValue", "RewardType"}))
        return;
    ForEachRow([&](const RawRow& row)
               { _attendanceDic.emplace(row.Key(), Data::AttendanceData(row.Key(), row)); });
}
