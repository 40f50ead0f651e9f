#pragma once

#include "data/ResearchData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The research tree: one node per row, keyed by the row key, in table order.
class ResearchTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::ResearchTable;

    ResearchTable() = default;

    // The node, or null when the table has no such row.
    const Data::ResearchData* Item(std::int64_t index) const;
    const engine::OrderedMap<std::int64_t, Data::ResearchData>& GetDataDic() const { return _researchDic; }

    // Nodes numbered 1 upward in table order (the screen binds node k to research k), requirements
    // that name nodes, formulas that compute at every level, texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::ResearchData> _researchDic;
};
