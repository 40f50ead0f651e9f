#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/FloatFormulaCalculator.h"
#include "data/loader/IntFormulaCalculator.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One skill row: grade, texts, timings, main effect and the level formulas, with the localised
// texts of the last level shown.
class SkillData
{
public:
    explicit SkillData(const RawRow& row);

    // The damage coefficient in percent at `level`.
    float GetCoefficient(int64_t level) const { return _coefficientFormula.GetValue(level); }
    // The count of strikes, bombs or missiles at `level`.
    int32_t GetIntCoefficient(int64_t level) const { return _intCoefficientFormula.GetValue(level); }
    double GetEffectOwn(int64_t level) const { return _effectOwnFormula.GetValue(level); }
    // The skill screen's texts at `level` in the current language, rebuilt when either changed.
    std::string GetExplanationString(int64_t level) const;
    std::string GetEffectOwnString(int64_t level) const;

    eGradeType Grade;
    int32_t NameKey;
    int32_t ExplanationKey;
    int32_t EffectOwnKey;
    float DurationTime;
    float CoolTime;
    int32_t EffectKey;
    std::string IconPath;
    std::string GreyIconPath;
    IntFormulaCalculator _intCoefficientFormula;
    FloatFormulaCalculator _coefficientFormula;
    DoubleFormulaCalculator _effectOwnFormula;

private:
    void RefreshTexts(int64_t level) const;
    void RecomputeLevel(int64_t level) const;

    mutable int64_t _lastComputeLevel = -1;
    mutable std::string _lastFormatExplanation;
    mutable std::string _lastFormatEffectOwn;
    mutable eLanguage _currentLanguage = eLanguage::None;
};

} // namespace Data
