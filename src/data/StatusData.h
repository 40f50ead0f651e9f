#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"

#include <cstdint>

class RawRow;

namespace Data
{

// One band of upgrade levels of a stat, left <= level < right, with its value and its price as
// formulas in the level.
class StatusData
{
public:
    explicit StatusData(const RawRow& row);

    bool IsContainsLevel(int64_t level) const
    {
        return ConditionLeftAmount <= level && level < ConditionRightAmount;
    }
    double GetValue(int64_t level) const { return _valueFormula.GetValue(level); }
    double GetGold(int64_t level) const { return _goldFormula.GetValue(level); }

    // The row the band came from (for messages).
    int32_t RowKey;
    eStatusType StatusType;
    int64_t ConditionLeftAmount;
    int64_t ConditionRightAmount;
    DoubleFormulaCalculator _valueFormula;
    DoubleFormulaCalculator _goldFormula;
};

} // namespace Data
