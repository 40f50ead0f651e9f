#pragma once

#include "core/Enums.h"
#include "data/SkillConnectedData.h"
#include "data/loader/DoubleFormulaCalculator.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RawRow;

namespace Data
{

// One treasure: its kind (and equip slot), texts, icon, the skill-table skill it may carry, its
// level coefficient, its owned effect and its enhancement costs in one or two treasure metals.
class TreasureData final : public SkillConnectedData
{
public:
    // Builds the treasure; throws TableError naming the bad cell.
    explicit TreasureData(const RawRow& row);

    // Owned (passive) effect in percent at a level.
    double GetEffectOwn(std::int64_t level) const;
    const DoubleFormulaCalculator& GetEffectOwnFormula() const { return _effectOwnFormula; }
    // Enhancement costs at a level in each metal; 0 in a metal the kind does not pay with.
    double GetEnhanceBronzeCost(std::int64_t level) const;
    double GetEnhanceSilverCost(std::int64_t level) const;
    double GetEnhanceGoldCost(std::int64_t level) const;
    // The price of buying the treasure in the metal of cost formula `FormulaIndex`: its level-1
    // value times 3.33, truncated. An index past the kind's formulas is a programming error.
    std::int64_t GetPurchaseCost(int FormulaIndex) const;
    const std::vector<DoubleFormulaCalculator>& EnhanceCostFormulas() const { return _enhanceCostFormulas; }
    // The column of cost formula `i` for a kind, or empty text when the kind has none there.
    static std::string_view EnhanceCostFormulaString(int i, eTreasureType type);
    // The metal of cost formula `i` for a kind; Coin when the kind has none there.
    static eAssetType EnhanceCostCurrency(int i, eTreasureType type);
    bool HasTableSkill() const { return SkillKey >= 1; }

    eTreasureType Type;
    std::int32_t NameKey;
    std::int32_t InfoKey;
    std::int32_t EffectOwnKey;
    // Below 1: no skill of the skill table.
    std::int64_t SkillKey;
    std::string IconPath;

private:
    void InitializeFormulas(const RawRow& row);
    double CostAt(size_t formula, std::int64_t level) const;

    DoubleFormulaCalculator _effectOwnFormula;
    std::vector<DoubleFormulaCalculator> _enhanceCostFormulas;
};

} // namespace Data
