#pragma once

#include "core/Enums.h"
#include "data/loader/TableBase.h"
#include "data/TraitData.h"
#include "engine/OrderedMap.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine
{
class Random;
}

// The traits a re-roll draws from, by row key, by grade and by stat, and the grade odds of a roll.
class TraitTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::TraitTable;
    static constexpr size_t GradeCount = 8;
    // Percent chance of each grade, F to SS; they sum to 100.
    static constexpr std::array<float, GradeCount> TraitProbability{18.8982f, 37.7965f, 28.3474f, 9.4491f,
                                                                    4.7245f,  0.5197f,  0.189f,   0.0756f};

    TraitTable() = default;

    // The trait of a row key, or null.
    const Data::TraitData* Item(std::int64_t index) const;
    // The traits of one stat in table order, or null when none raises it.
    const std::vector<const Data::TraitData*>* GetDatasByStatus(eStatusType type) const;
    // The traits of one grade in table order, or null when the grade has none.
    const std::vector<const Data::TraitData*>* GetDatasByGrade(eTraitGrade grade) const;
    const engine::OrderedMap<std::int64_t, Data::TraitData>& GetTraitDic() const { return _traitDic; }

    // A random trait: a grade by the odds, then one of its traits uniformly. Throws std::logic_error
    // when the drawn grade has no trait (the data check makes sure every grade has one).
    std::int64_t CalculateRandomTrait() const;
    std::int64_t CalculateRandomTrait(engine::Random& random) const;
    // A grade by the odds, from the shared random source or a given one.
    static eTraitGrade GetTraitGrade();
    static eTraitGrade GetTraitGrade(engine::Random& random);
    // The grade of a roll r in [0, 100): the first whose running sum of odds exceeds r; F when none does.
    static eTraitGrade GradeOfRoll(float r);

    // Every grade has a trait; each trait's Index is its row key; texts for every key.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::TraitData> _traitDic;
    std::unordered_map<eTraitGrade, std::vector<const Data::TraitData*>> _dataByGradeDic;
    std::unordered_map<eStatusType, std::vector<const Data::TraitData*>> _datasByStatusDic;
};
