#pragma once

#include "data/loader/TFormulaCalculator.h"

// A formula cell whose value is a 32-bit real.
class FloatFormulaCalculator final : public TFormulaCalculator<float>
{
public:
    using TFormulaCalculator::TFormulaCalculator;
};
