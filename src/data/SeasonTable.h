#pragma once

#include "core/Enums.h"
#include "data/SeasonData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The seasons of the season pass; a new save plays season 1.
class SeasonTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::SeasonTable;
    static constexpr int64_t FirstSeason = 1;

    SeasonTable() = default;

    // The row, or null when absent.
    const Data::SeasonData* Item(int64_t index) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::SeasonData> _seasonDic;
};
