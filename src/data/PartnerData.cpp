/*
 * Builds one partner from its table row and words its ownership effect for display. The finished
 * text is cached with the level and language it was made for, and GetEffectOwnString rebuilds it
 * only when either has changed.
 */
#include "data/PartnerData.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "data/loader/GradeCell.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

namespace Data
{

// PathHash reads the ResourcePath member, so ResourcePath must be declared before it.
PartnerData::PartnerData(const RawRow& row)
    : NameKey(row.GetInt("NameKey")), DialogueKey(row.GetInt("DialogueKey")),
      Grade(GradeCell::Read(row, "Grade", true)),
      PartnerType(row.GetEnum(ClientConst::StringToPartnerType(), "PartnerType")),
      _attackDamageFormula(std::string(row.GetText("PartnerDamage"))),
      _effectOwnFormula(std::string(row.GetText("EffectOwn"))), AttackSpeed(row.GetFloat("AttackSpeed")),
      ResourcePath(PackagedPath::Read(row, "ResourcePath")), PathHash(PackagedPath::Hash(ResourcePath)),
      SkinName(row.GetText("SkinName")), IconPath(PackagedPath::Read(row, "IconPath")),
      EffectOwnKey(row.GetInt("EffectOwnKey")), AttackEffectKey(row.GetInt("AttackEffectKey")),
      NarrationKey(row.GetIntList("NarrationKey"))
{
}

std::string PartnerData::GetEffectOwnString(int64_t level) const
{
    // The level alone is not enough: after a language switch the same level would still show the
    // old language's text.
    if (level != _lastComputeLevel || LocalizingManager::GetCurrentLanguage() != _currentLanguage)
        RecomputeLevel(level);
    return _lastFormatEffectOwn;
}

// The formula's value becomes a currency string, which fills the placeholder in the text of
// EffectOwnKey. Being const, this can write only mutable members.
void PartnerData::RecomputeLevel(int64_t level) const
{
    // Stamped only once the text is built: after a throwing formula the next call tries again.
    std::string effectOwn =
        LocalizingManager::GetLocalizing(EffectOwnKey, DigitExtension::ToCurrencyString(GetEffectOwn(level)));
    _lastFormatEffectOwn = std::move(effectOwn);
    _lastComputeLevel = level;
    _currentLanguage = LocalizingManager::GetCurrentLanguage();
}

} // namespace Data
