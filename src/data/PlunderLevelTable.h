#pragma once

#include "data/PlunderLevelData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The plunder levels 1 to 100 by level, in table order.
class PlunderLevelTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::PlunderLevelTable;
    static constexpr std::int64_t MaxPlunderLevel = 100;

    PlunderLevelTable() = default;

    // The level's row, or null.
    const Data::PlunderLevelData* Item(std::int64_t level) const;
    const engine::OrderedMap<std::int64_t, Data::PlunderLevelData>& GetDataDic() const { return _levelDic; }

    // Levels 1 to 100 in order with positive experience; rewards that name what they grant; every
    // building after the first unlocked by the level reward of its own unlock level.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::PlunderLevelData> _levelDic;
};
