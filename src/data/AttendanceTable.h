#pragma once

#include "core/Enums.h"
#include "data/AttendanceData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The rewards of the seven-day attendance calendar, by row index (days 1 to 7 are rows 1 to 7).
class AttendanceTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::AttendanceTable;

    AttendanceTable() = default;

    // The row, or null when absent.
    const Data::AttendanceData* Item(int64_t index) const;
    // Every row in file order.
    const engine::OrderedMap<int64_t, Data::AttendanceData>& GetDataDic() const { return _attendanceDic; }

    // Days 1 to 7 have their rows, and every reward pays something.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::AttendanceData> _attendanceDic;
};
