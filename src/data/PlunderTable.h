#pragma once

#include "data/PlunderData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <string_view>

// The plunder buildings 1 to 8 by row key, in table order, and the pictures of their bonus types.
class PlunderTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::PlunderTable;
    static constexpr std::int64_t BuildingCount = 8;
    static constexpr std::int64_t MaxBuildingLevel = 100;

    PlunderTable() = default;

    // The building, or null.
    const Data::PlunderData* Item(std::int64_t index) const;
    const engine::OrderedMap<std::int64_t, Data::PlunderData>& GetDataDic() const { return _plunderDic; }

    // Addresses of the bonus-type pictures: the icon, its greyed form and the large picture; empty
    // for a value that is no bonus type. The screens look them up in the preloaded caches.
    static std::string_view GetIconPath(ePlunderBonusType type);
    static std::string_view GetDisabledIconPath(ePlunderBonusType type);
    static std::string_view GetSpritePath(ePlunderBonusType type);

    // Buildings 1 to 8 with a bonus type, a treasure currency to produce and to upgrade with, a
    // positive cycle, formulas that compute at every building level, and texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::PlunderData> _plunderDic;
};
