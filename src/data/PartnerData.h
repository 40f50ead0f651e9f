#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One partner: its kind, attack and owned effect as formulas in the partner level, its looks and
// the localised owned-effect text of the last level shown.
class PartnerData
{
public:
    explicit PartnerData(const RawRow& row);

    double GetAttackDamage(int64_t level) const { return _attackDamageFormula.GetValue(level); }
    double GetEffectOwn(int64_t level) const { return _effectOwnFormula.GetValue(level); }
    // The owned-effect text at `level` in the current language, rebuilt when either changed.
    std::string GetEffectOwnString(int64_t level) const;
    void RecomputeLevel(int64_t level) const;

    int32_t NameKey;
    int32_t DialogueKey;
    // Unnoticeable (-1) for partners that are never drawn.
    eGradeType Grade;
    ePartnerType PartnerType;
    DoubleFormulaCalculator _attackDamageFormula;
    DoubleFormulaCalculator _effectOwnFormula;
    float AttackSpeed;
    std::string ResourcePath;
    int32_t PathHash;
    std::string SkinName;
    std::string IconPath;
    int32_t EffectOwnKey;
    int32_t AttackEffectKey;
    std::vector<int32_t> NarrationKey;

private:
    mutable int64_t _lastComputeLevel = -1;
    mutable eLanguage _currentLanguage = eLanguage::None;
    mutable std::string _lastFormatEffectOwn;
};

} // namespace Data
