#pragma once

#include "core/Enums.h"
#include "data/RouletteData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The slots of the roulette wheel; the wheel shows rows 1 to 8.
class RouletteTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::RouletteTable;
    static constexpr int64_t SlotCount = 8;

    RouletteTable() = default;

    // The row, or null when absent.
    const Data::RouletteData* Item(int64_t index) const;
    // Every row in file order.
    const engine::OrderedMap<int64_t, Data::RouletteData>& GetDataDic() const { return _rouletteDic; }

    // Rows 1 to 8 exist, pay a prize the wheel grants, and their chances add up to 100.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::RouletteData> _rouletteDic;
};
