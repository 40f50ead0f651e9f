#pragma once

#include "data/loader/TableBase.h"
#include "data/TraitSynergyData.h"
#include "engine/OrderedMap.h"

#include <cstdint>

// The five synergy gems by row key; a trait slot's synergy id names a row.
class TraitSynergyTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::TraitSynergyTable;
    // A re-roll gives every slot a synergy id from 1 to this.
    static constexpr std::int64_t SynergyIdCount = 5;

    TraitSynergyTable() = default;

    // The synergy of a row key, or null.
    const Data::TraitSynergyData* Item(std::int64_t index) const;
    const engine::OrderedMap<std::int64_t, Data::TraitSynergyData>& GetTraitDic() const { return _traitDic; }

    // A row for every synergy id, whose gem is the id; ascending thresholds with a threshold text each;
    // formulas that compute at every level; texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::TraitSynergyData> _traitDic;
};
