#pragma once

#include "core/Enums.h"
#include "data/PartnerData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"

#include <string>
#include <utility>
#include <vector>

// The partners by partner index, with the indexes of each grade for summons. Partners of grade
// Unnoticeable are listed but never drawn.
class PartnerTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::PartnerTable;

    PartnerTable() = default;

    // The partner of `index`, or null.
    const Data::PartnerData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::PartnerData>& GetPartnerDic() const { return _partnerDataDic; }
    // (index, index text) per row in file order, Unnoticeable partners included.
    const std::vector<std::pair<int64_t, std::string>>& KeyArray() const { return _containsKeyArray; }
    // The indexes of the partners that are shown (every grade but Unnoticeable), highest first.
    const std::vector<int64_t>& ShownIndexesHighestFirst() const { return _shownHighestFirst; }
    // The partner indexes of `grade` in file order; empty when none.
    const std::vector<int64_t>& GradeIndexes(eGradeType grade) const;

    // A uniformly drawn partner index of `grade`; a grade without partners throws std::out_of_range.
    int64_t DrawIndex(eGradeType grade);
    int64_t DrawIndex(eGradeType grade, engine::Random& random) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    // The giant skeleton that a treasure calls in: never drawn, always a skeleton.
    static constexpr int64_t GiantSkeletonPartnerIndex = 101;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::PartnerData> _partnerDataDic;
    engine::OrderedMap<eGradeType, std::vector<int64_t>> _gradeDic;
    std::vector<std::pair<int64_t, std::string>> _containsKeyArray;
    std::vector<int64_t> _shownHighestFirst;
    engine::Random _random;
};
