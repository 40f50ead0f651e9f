#pragma once

#include "core/Enums.h"
#include "data/loader/FloatFormulaCalculator.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <vector>

class RawRow;

namespace Data
{

// One synergy gem: the slot counts that reach each of its levels and, per stat, the bonus formula
// in the synergy level.
class TraitSynergyData
{
public:
    // Builds the synergy; throws TableError naming the bad cell.
    explicit TraitSynergyData(const RawRow& row);

    // A copy of the thresholds.
    std::vector<std::int32_t> GetRequireCounts() const { return _requireCount; }
    // The level reached with `count` slots of this gem: how many thresholds, from the first, the
    // count reaches. The last count asked and its level are remembered.
    std::int32_t GetLevel(std::int32_t count) const;
    // The bonus of one stat with `count` slots; 0 when the synergy does not raise that stat.
    float GetCofficient(eStatusType type, std::int32_t count) const;
    const engine::OrderedMap<eStatusType, FloatFormulaCalculator>& GetFormulas() const
    {
        return _formulaCalculatorDic;
    }

    // The synergy gem of a gem name; 0 for any other text.
    static eSynergyType SynergyTypeOf(std::string_view text);

    std::int64_t Index;
    eSynergyType SynergyType;
    std::int32_t NameKey;

private:
    std::vector<std::int32_t> _requireCount;
    engine::OrderedMap<eStatusType, FloatFormulaCalculator> _formulaCalculatorDic;
    mutable std::int32_t _lastComputeCount = 0;
    mutable std::int32_t _lastComputeLevel = 0;
};

} // namespace Data
