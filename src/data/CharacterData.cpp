/*
 * Reads one hero from a table row and refuses a row whose cells do not fit together. Most cells go
 * straight into members; the helpers add checks for the bonus number and the coordinate pair, and
 * the constructor body checks the passives last. The unique skill is kept only as a key and looked
 * up on request.
 */
#include "data/CharacterData.h"

#include "core/ClientConst.h"
#include "data/CharacterSkillTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace
{

// The cell holds a number, not a name, so no name map rejects a wrong one and the cast would
// accept any integer. 0 and 5 both fail here.
ePlunderBonusType ReadBonusType(const RawRow& row)
{
    const int32_t value = row.GetInt("BonusType");
    if (value < static_cast<int32_t>(ePlunderBonusType::Dark) ||
        value > static_cast<int32_t>(ePlunderBonusType::Battle))
        row.Fail("BonusType", fmt::format("{} is no plunder bonus (1 Dark to 4 Battle)", value));
    return static_cast<ePlunderBonusType>(value);
}

// The size must be checked before the two elements are read by position; an empty cell or a third
// number fails the row.
engine::Vector2 ReadCoord(const RawRow& row, std::string_view column)
{
    const std::vector<float> values = row.GetFloatList(column);
    if (values.size() != 2)
        row.Fail(column, fmt::format("holds {} numbers; x and y are two", values.size()));
    return {values[0], values[1]};
}

} // namespace

namespace Data
{

// PathHash and GreyIconPath are computed from the members ResourcePath and IconPath, so those must
// stay declared before them in the class: members are initialised in declaration order.
CharacterData::CharacterData(int64_t index, const RawRow& row)
    : Index(index), ResourcePath(PackagedPath::Read(row, "ResourcePath")),
      PathHash(PackagedPath::Hash(ResourcePath)), NameKey(row.GetInt("NameKey")),
      Grade(row.GetEnum(ClientConst::TraitGradeType(), "Grade")),
      StoryDataIndex(row.GetInt("StoryDataIndex")), SpineUIKey(row.GetText("SpineUIKey")),
      IconPath(PackagedPath::Read(row, "IconPath")),
      GreyIconPath(PackagedPath::ReplacePng(IconPath, "_Grey.png")),
      SkillKey(row.GetInt("CharacterSkillKey")), AttackEffectKey(row.GetInt("AttackEffectKey")),
      StatusTypeArr(row.GetEnumList(ClientConst::StringToStatusType(), "PassiveTarget")),
      PassiveValueArr(row.GetFloatList("PassiveValue")),
      WholeBodyPath(PackagedPath::Read(row, "WholeBodyPortrait")),
      PortraitPath(PackagedPath::Read(row, "PortraitPath")),
      PortraitAdvertisementPath(PackagedPath::Read(row, "PortraitAdvertisementPath")),
      BonusType(ReadBonusType(row)),
      MissilePostEffectType(row.GetEnum(ClientConst::MissilePostEffectType(), "MissilePostEffectType")),
      MissilePostEffectValue(row.GetFloat("MissilePostEffectValue")),
      NarrationKey(row.GetIntList("NarrationKey")),
      UniqueWeaponPath(PackagedPath::Read(row, "UniqueWeaponPath")),
      MissileNameKey(row.GetInt("MissileNameKey")), MissileInfoKey(row.GetInt("MissileInfoKey")),
      DefeatMonologueKeyArr(row.GetIntList("DefeatMonologueKey")),
      DefeatMonologueCoord(ReadCoord(row, "DefeatMonologueCoord"))
{
    // Value k belongs to stat k, so both lists are held to the fixed count and not just to each
    // other: six stats with six values fail too.
    if (StatusTypeArr.size() != PassiveCount || PassiveValueArr.size() != PassiveCount)
        row.Fail("PassiveValue", fmt::format("{} passive stats and {} values; a hero has {} of each",
                                             StatusTypeArr.size(), PassiveValueArr.size(), PassiveCount));
}

// Searches on each call, so a hero can be built before the skill table is there. Null means that
// either the table or the row is absent.
const CharacterSkillData* CharacterData::CharacterSkill() const
{
    const CharacterSkillTable* table = DataManager::Find<CharacterSkillTable>();
    return table ? table->Item(SkillKey) : nullptr;
}

} // namespace Data
