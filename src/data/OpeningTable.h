#pragma once

#include "core/Enums.h"
#include "data/OpeningData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The opening story's steps; they run in order from row 1 until a row whose timeline key is 0.
class OpeningTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::OpeningTable;

    OpeningTable() = default;

    // The row of a key that must exist; a missing key throws std::out_of_range.
    const Data::OpeningData& Item(int32_t index) const;
    Data::OpeningData& Item(int32_t index);
    bool Contains(int32_t index) const { return _openingDic.contains(index); }
    // Every row in file order.
    const engine::OrderedMap<int32_t, Data::OpeningData>& GetGuideData() const { return _openingDic; }

    // Rows 1, 2, 3, ... reach a row with timeline key 0; the scripts' rows exist.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int32_t, Data::OpeningData> _openingDic;
};
