#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class RawRow;

namespace Data
{

// One plunder building: what it produces per cycle, the character it favours, when it unlocks and
// what its upgrades cost.
class PlunderData
{
public:
    // Builds the building of row `index`; throws TableError naming the bad cell.
    PlunderData(std::int64_t index, const RawRow& row);

    // Produced amount per cycle at a building level.
    double GetIncomePerCycle(std::int64_t level) const;
    // Upgrade cost at a building level, in CostType. Asking a building without a cost formula
    // (all three cost cells "0") is a programming error: std::logic_error.
    double GetEnhanceCost(std::int64_t level) const;
    bool HasEnhanceCost() const { return _costFormula.has_value(); }
    // The column the cost formula came from; empty without one.
    std::string_view GetEnhanceCostColumn() const { return _costColumn; }

    std::int64_t Index;
    std::string IndexToString;
    std::string IconPath;
    std::int32_t NameKey;
    std::int32_t InfoKey;
    ePlunderBonusType BonusType;
    float TimePerCycle;
    std::int64_t CharacterRequiredLevel;
    std::int64_t UnlockLevel;
    std::int64_t ExpPerCycle;
    // The currency of the upgrades: the first cost column that is not "0"; Coin when none is.
    eAssetType CostType = eAssetType::Coin;
    // The currency produced, named by the "CostType" cell; Coin for a name that is no treasure metal.
    eAssetType IncomeType;

private:
    std::string_view _costColumn;
    std::optional<DoubleFormulaCalculator> _costFormula;
    DoubleFormulaCalculator _incomeFormula;
};

} // namespace Data
