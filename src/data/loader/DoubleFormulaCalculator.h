#pragma once

#include "data/loader/TFormulaCalculator.h"

// A formula cell whose value is a 64-bit real.
class DoubleFormulaCalculator final : public TFormulaCalculator<double>
{
public:
    using TFormulaCalculator::TFormulaCalculator;
};
