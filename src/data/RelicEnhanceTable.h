#pragma once

#include "core/Enums.h"
#include "data/RelicEnhanceData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <array>
#include <cstdint>
#include <unordered_map>

// Relic enhancement: one block of rows per relic kind, one row per level (row n of a block is
// level n), keyed by the row key.
class RelicEnhanceTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::RelicEnhanceTable;
    // Rows per kind block, and the highest relic level.
    static constexpr size_t Relic_Array_Row_Length = 100;
    using LevelArray = std::array<const Data::RelicEnhanceData*, Relic_Array_Row_Length>;

    RelicEnhanceTable() = default;

    // The row of a row key, or null.
    const Data::RelicEnhanceData* Item(std::int64_t key) const;
    // The kind's levels (element i is level i + 1; missing levels are null), or null.
    const LevelArray* Item(eRelicType type) const { return GetTypeDatas(type); }
    const LevelArray* GetTypeDatas(eRelicType type) const;
    // The row of a kind at a level 1..100; null for a level outside that range or a kind without rows.
    const Data::RelicEnhanceData* GetEnhanceData(eRelicType type, std::int64_t level) const;

    // Every relic kind with a full block of 100 levels, non-negative costs, texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::RelicEnhanceData> _relicEnhanceDataDic;
    std::unordered_map<eRelicType, LevelArray> _typeEnhanceDataDic;
};
