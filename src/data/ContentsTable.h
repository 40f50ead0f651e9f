#pragma once

#include "core/Enums.h"
#include "data/ContentsData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// The side content modes, one row each, by mode.
class ContentsTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::ContentsTable;

    ContentsTable() = default;

    // The row of `type`, or null.
    const Data::ContentsData* Item(eContentsType type) const;
    const engine::OrderedMap<eContentsType, Data::ContentsData>& GetDataDic() const
    {
        return _contentsDataDic;
    }

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // Levels the data check computes every formula at.
    static constexpr int64_t CheckedLevels = 100;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<eContentsType, Data::ContentsData> _contentsDataDic;
};
