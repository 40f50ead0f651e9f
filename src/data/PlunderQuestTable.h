#pragma once

#include "data/PlunderQuestData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The chain of plunder quests by quest number (1 first), in table order.
class PlunderQuestTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::PlunderQuestTable;

    PlunderQuestTable() = default;

    // The quest, or null.
    const Data::PlunderQuestData* Item(std::int64_t index) const;
    const engine::OrderedMap<std::int64_t, Data::PlunderQuestData>& GetDataDic() const { return _questDic; }
    // The last quest's number: quests are numbered 1 upward without gaps.
    std::int64_t LastIndex() const { return static_cast<std::int64_t>(_questDic.size()); }

    // Quests numbered 1 upward; conditions on buildings that exist at levels that can be reached;
    // rewards that grant something; texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::PlunderQuestData> _questDic;
};
