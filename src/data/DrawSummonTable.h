#pragma once

#include "core/Enums.h"
#include "data/DrawSummonData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

// The summon levels, in file order: each applies from its experience on.
class DrawSummonTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::DrawSummonTable;

    DrawSummonTable() = default;

    // The level row of `level`, or null.
    const Data::DrawSummonData* Item(int64_t level) const;
    const engine::OrderedMap<int64_t, Data::DrawSummonData>& GetDataDic() const { return _drawSummonDataDic; }

    // The level reached with `exp`: the key of the last row, in file order, whose experience is not
    // above it. Below the first row's experience the answer is the first level; -1 only for an
    // empty table. The last question and answer are kept, so asking again is cheap.
    int64_t GetLevel(int64_t exp) const;
    // The row of GetLevel(exp); null only for an empty table.
    const Data::DrawSummonData* GetDataToExp(int64_t exp) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::DrawSummonData> _drawSummonDataDic;
    mutable int64_t _lastSearchExp = -1;
    mutable int64_t _lastSearchKey = -1;
};
