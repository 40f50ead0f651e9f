#pragma once

#include "core/Enums.h"
#include "data/EquipmentData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"

#include <string>
#include <utility>
#include <vector>

// Weapons and armour by item index, with the indexes of each grade for summons.
class EquipmentTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::EquipmentTable;

    EquipmentTable() = default;

    // The item of `index`, or null.
    const Data::EquipmentData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::EquipmentData>& GetEquipmentDic() const
    {
        return _equipmentDataDic;
    }
    // (index, index text) per row in file order.
    const std::vector<std::pair<int64_t, std::string>>& KeyArray() const { return _containsKeyArray; }
    // The item indexes of `grade` in file order; empty when none.
    const std::vector<int64_t>& GradeIndexes(eGradeType grade) const;

    // A uniformly drawn item index of `grade`; a grade without items throws std::out_of_range.
    int64_t DrawIndex(eGradeType grade);
    int64_t DrawIndex(eGradeType grade, engine::Random& random) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // The weapon and the armour every new player owns.
    static constexpr int64_t StarterItems[] = {1, 101};

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::EquipmentData> _equipmentDataDic;
    engine::OrderedMap<eGradeType, std::vector<int64_t>> _gradeDic;
    std::vector<std::pair<int64_t, std::string>> _containsKeyArray;
    engine::Random _random;
};
