#pragma once

#include "core/Enums.h"
#include "data/QuestData.h"
#include "data/loader/TableBase.h"

#include <cstdint>
#include <map>

// The main quest line by order; the line is walked from order 1 by adding 1.
class QuestTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::QuestTable;

    QuestTable() = default;

    // The quest of an order, or null when the line has none (after its last quest).
    const Data::QuestData* Item(int64_t order) const;
    // The number of quests.
    size_t Count() const { return _questDic.size(); }

    // The orders run 1, 2, 3, ... without a gap; texts exist and rewards pay.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    std::map<int64_t, Data::QuestData> _questDic;
    std::map<int64_t, int32_t> _rowByOrder;
};
