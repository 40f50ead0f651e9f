/*
 * Holds an item's index and level formula; the coefficient is the constant "0" until a derived
 * class calls ReadCoefficient.
 */
#include "data/SkillConnectedData.h"

#include "data/loader/RawRow.h"

namespace Data
{

SkillConnectedData::SkillConnectedData(int64_t index)
    : Index(index), IndexToString(std::to_string(index)), _skillCoefficientFormula("0")
{
}

void SkillConnectedData::ReadCoefficient(const RawRow& row)
{
    const std::string formula(row.GetText("Coefficient"));
    _skillCoefficientFormula = FloatFormulaCalculator(formula);
    // Looks for a lowercase x in the text: "5" leaves the flag false, "5*x" sets it.
    _isRequiredCoefficient = formula.find('x') != std::string::npos;
}

} // namespace Data
