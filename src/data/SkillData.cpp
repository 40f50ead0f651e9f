/*
 * Reads a skill row and produces its localised texts for a given level. Both text getters go
 * through RefreshTexts, which compares the requested level and current language with those of the
 * cached pair and calls RecomputeLevel on a mismatch. The cache is mutable, so even these const
 * calls write to the object.
 */
#include "data/SkillData.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/loader/GradeCell.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace
{

// Reads a time in seconds; zero is accepted, a negative value fails the row.
float ReadSeconds(const RawRow& row, std::string_view column)
{
    const float seconds = row.GetFloat(column);
    if (seconds < 0.0f)
        row.Fail(column, fmt::format("{} s is negative", seconds));
    return seconds;
}

} // namespace

namespace Data
{

SkillData::SkillData(const RawRow& row)
    : Grade(GradeCell::Read(row, "Grade", false)), NameKey(row.GetInt("NameKey")),
      ExplanationKey(row.GetInt("ExplanationKey")), EffectOwnKey(row.GetInt("EffectOwnKey")),
      DurationTime(ReadSeconds(row, "DurationTime")), CoolTime(ReadSeconds(row, "CoolTime")),
      EffectKey(row.GetInt("EffectKey")), IconPath(PackagedPath::Read(row, "IconPath")),
      GreyIconPath(PackagedPath::Read(row, "DisableIconPath")),
      _intCoefficientFormula(std::string(row.GetText("IntCoeffcient"))),
      _coefficientFormula(std::string(row.GetText("Coefficient"))),
      _effectOwnFormula(std::string(row.GetText("EffectOwn")))
{
}

// Returns a copy, so the text stays valid after a later call rebuilds the cache.
std::string SkillData::GetExplanationString(int64_t level) const
{
    RefreshTexts(level);
    return _lastFormatExplanation;
}

std::string SkillData::GetEffectOwnString(int64_t level) const
{
    RefreshTexts(level);
    return _lastFormatEffectOwn;
}

void SkillData::RefreshTexts(int64_t level) const
{
    // A new level or a new language rebuilds both texts.
    if (level != _lastComputeLevel || LocalizingManager::GetCurrentLanguage() != _currentLanguage)
        RecomputeLevel(level);
}

// Builds both texts for one level. Asking for level 5 twice builds once; asking for 6 next
// replaces the pair, as only one level is kept.
void SkillData::RecomputeLevel(int64_t level) const
{
    // Stamped only once both texts are built: after a throwing formula the next call tries again.
    std::string explanation = LocalizingManager::GetLocalizing(ExplanationKey, GetCoefficient(level));
    // The effect value is turned into currency text first, while the explanation receives its
    // coefficient as a number.
    std::string effectOwn =
        LocalizingManager::GetLocalizing(EffectOwnKey, DigitExtension::ToCurrencyString(GetEffectOwn(level)));
    _lastFormatExplanation = std::move(explanation);
    _lastFormatEffectOwn = std::move(effectOwn);
    _lastComputeLevel = level;
    _currentLanguage = LocalizingManager::GetCurrentLanguage();
}

} // namespace Data
