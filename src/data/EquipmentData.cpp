/*
 * Holds one piece of equipment, computes its effects from formulas in the item level and formats
 * them as localised text. The text getters go through RefreshTexts, which calls RecomputeLevel
 * only when the level or the language differs from the last build. There is one cached pair per
 * item, so switching between two levels rebuilds each time. The cache fields are mutable, so the
 * const getters write to the object.
 */
#include "data/EquipmentData.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/loader/GradeCell.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace
{

int32_t ReadType(const RawRow& row)
{
    const int32_t type = row.GetInt("Type");
    if (type != Data::EquipmentData::WeaponType && type != Data::EquipmentData::ArmorType)
        row.Fail("Type", fmt::format("{} is no kind of equipment (1 weapon, 2 armour)", type));
    return type;
}

} // namespace

namespace Data
{

EquipmentData::EquipmentData(const RawRow& row)
    : NameKey(row.GetInt("NameKey")), Type(ReadType(row)), Grade(GradeCell::Read(row, "Grade", false)),
      _effectEquipFormula(std::string(row.GetText("EffectEquip"))),
      _effectOwnFormula(std::string(row.GetText("EffectOwn"))), IconPath(PackagedPath::Read(row, "IconPath")),
      EffectOwnKey(row.GetInt("EffectOwnKey")), EffectEquipKey(row.GetInt("EffectEquipKey"))
{
}

double EquipmentData::GetEffectOwn(int64_t level) const
{
    const double value = _effectOwnFormula.GetValue(level);
    // The factor applies at exactly level 100: a formula value of 50 becomes 5000 there, while
    // level 99 returns its value unscaled.
    return level == TopLevel ? value * 100.0 : value;
}

double EquipmentData::GetEffectEquip(int64_t level) const
{
    const double value = _effectEquipFormula.GetValue(level);
    return level == TopLevel ? value * 10.0 : value;
}

std::string EquipmentData::GetEffectOwnString(int64_t level) const
{
    RefreshTexts(level);
    return _lastFormatEffectOwn;
}

std::string EquipmentData::GetEffectEquipString(int64_t level) const
{
    RefreshTexts(level);
    return _lastFormatEffectEquip;
}

// Builds both texts whatever the cache holds; asking for the owned and then the equipped text of
// one level therefore costs a single rebuild.
void EquipmentData::RecomputeLevel(int64_t level) const
{
    // Stamped only once both texts are built: after a throwing formula the next call tries again.
    std::string effectOwn =
        LocalizingManager::GetLocalizing(EffectOwnKey, DigitExtension::ToCurrencyString(GetEffectOwn(level)));
    std::string effectEquip = LocalizingManager::GetLocalizing(
        EffectEquipKey, DigitExtension::ToCurrencyString(GetEffectEquip(level)));
    _lastFormatEffectOwn = std::move(effectOwn);
    _lastFormatEffectEquip = std::move(effectEquip);
    // Level and language together identify the cached pair, so they are updated together.
    _lastComputeLevel = level;
    _currentLanguage = LocalizingManager::GetCurrentLanguage();
}

void EquipmentData::RefreshTexts(int64_t level) const
{
    // The initial level of -1 matches no real item level, which makes the first request build the
    // texts.
    if (level != _lastComputeLevel || LocalizingManager::GetCurrentLanguage() != _currentLanguage)
        RecomputeLevel(level);
}

} // namespace Data
