#pragma once

#include "core/Enums.h"
#include "engine/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{
class CharacterSkillData;

// One playable hero: its looks, texts, basic attack, passives and unique skill row.
class CharacterData
{
public:
    CharacterData(int64_t index, const RawRow& row);

    // The row of the hero's unique skill in the character-skill table; null when absent.
    const CharacterSkillData* CharacterSkill() const;

    int64_t Index;
    std::string ResourcePath;
    int32_t PathHash;
    int32_t NameKey;
    eTraitGrade Grade;
    int32_t StoryDataIndex;
    std::string SpineUIKey;
    std::string IconPath;
    std::string GreyIconPath;
    int32_t SkillKey;
    int32_t AttackEffectKey;
    // Passive k unlocks at ClientConst::PassiveActiveLevelArr[k]; both lists hold five entries.
    std::vector<eStatusType> StatusTypeArr;
    std::vector<float> PassiveValueArr;
    std::string WholeBodyPath;
    std::string PortraitPath;
    std::string PortraitAdvertisementPath;
    ePlunderBonusType BonusType;
    eMissilePostEffectType MissilePostEffectType;
    float MissilePostEffectValue;
    // Speech-bubble texts; 0 is silence.
    std::vector<int32_t> NarrationKey;
    std::string UniqueWeaponPath;
    int32_t MissileNameKey;
    int32_t MissileInfoKey;
    std::vector<int32_t> DefeatMonologueKeyArr;
    engine::Vector2 DefeatMonologueCoord;

    static constexpr size_t PassiveCount = 5;
};

} // namespace Data
