#pragma once

#include "data/MasteryData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The mastery tree: one node per row, keyed by the row key, in table order.
class MasteryTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::MasteryTable;
    // Levels a node without a maximum is checked up to.
    static constexpr std::int64_t CheckedLevelsWithoutMaximum = 200;
    // The tree screen lays out at most this many nodes on one line.
    static constexpr int NodesPerLine = 3;

    MasteryTable() = default;

    // The node, or null when the table has no such row.
    const Data::MasteryData* Item(std::int64_t index) const;
    const engine::OrderedMap<std::int64_t, Data::MasteryData>& GetDataDic() const { return _masteryDic; }

    // Nodes numbered 1 upward with node 1 the only root, requirements on earlier nodes, at most
    // three nodes on a line of the tree, formulas that compute, texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::MasteryData> _masteryDic;
};
