#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One weapon (Type 1, index 1 to 100) or armour (Type 2, index 101 to 200) with its effects as
// formulas in the item level and the localised effect texts of the last level shown.
class EquipmentData
{
public:
    explicit EquipmentData(const RawRow& row);

    // The owned effect; x100 at the top level 100.
    double GetEffectOwn(int64_t level) const;
    // The equipped effect; x10 at the top level 100.
    double GetEffectEquip(int64_t level) const;
    // The effect texts at `level` in the current language, rebuilt when either changed.
    std::string GetEffectOwnString(int64_t level) const;
    std::string GetEffectEquipString(int64_t level) const;
    void RecomputeLevel(int64_t level) const;

    static constexpr int32_t WeaponType = 1;
    static constexpr int32_t ArmorType = 2;
    static constexpr int64_t TopLevel = 100;

    int32_t NameKey;
    int32_t Type;
    eGradeType Grade;
    DoubleFormulaCalculator _effectEquipFormula;
    DoubleFormulaCalculator _effectOwnFormula;
    std::string IconPath;
    int32_t EffectOwnKey;
    int32_t EffectEquipKey;

private:
    void RefreshTexts(int64_t level) const;

    mutable int64_t _lastComputeLevel = -1;
    mutable eLanguage _currentLanguage = eLanguage::None;
    mutable std::string _lastFormatEffectOwn;
    mutable std::string _lastFormatEffectEquip;
};

} // namespace Data
