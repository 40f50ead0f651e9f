#pragma once

#include "data/loader/TFormulaCalculator.h"

// A formula cell whose value is a 32-bit integer, rounded to the nearest (halves to even).
class IntFormulaCalculator final : public TFormulaCalculator<int32_t>
{
public:
    using TFormulaCalculator::TFormulaCalculator;
};
