#pragma once

#include "data/loader/FloatFormulaCalculator.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// The part of a relic or treasure row that carries a skill coefficient in the item level.
class SkillConnectedData
{
public:
    explicit SkillConnectedData(int64_t index);
    virtual ~SkillConnectedData() = default;

    // The coefficient at `level`.
    virtual float GetCoefficient(int64_t level) const { return _skillCoefficientFormula.GetValue(level); }

    // Whether the coefficient depends on the level (its formula names x); callers read a constant
    // coefficient at level 1.
    bool isRequiredCoefficient() const { return _isRequiredCoefficient; }
    void isRequiredCoefficient(bool value) { _isRequiredCoefficient = value; }
    const FloatFormulaCalculator& GetCoefficientFormula() const { return _skillCoefficientFormula; }

    int64_t Index;
    // The decimal text of Index: the key of the player's level dictionaries.
    std::string IndexToString;

protected:
    // Reads the row's "Coefficient" formula and sets isRequiredCoefficient from it.
    void ReadCoefficient(const RawRow& row);

    FloatFormulaCalculator _skillCoefficientFormula;

private:
    bool _isRequiredCoefficient = false;
};

} // namespace Data
