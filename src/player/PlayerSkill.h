#pragma once

#include "core/UpgradeResultStruct.h"
#include "player/PlayerData.h"
#include "player/SummonResultStruct.h"

#include <cstdint>
#include <vector>

// The skills: summons and level-ups. Every further copy of an owned skill is experience toward its
// next level.
class PlayerSkill : public PlayerData
{
public:
    explicit PlayerSkill(SnapshotDataProperty& owner);

    // ---- summons ----
    // Draws `count` skills at the odds of the skill summon level; `isExpValid` counts them toward
    // that level (paid summons do, reward boxes do not). The results are in draw order.
    std::vector<SummonResultStruct> DrawSummonSkill(int count, bool isExpValid);
    // The free summon: as many skills as its size, which then grows by one up to 35.
    std::vector<SummonResultStruct> DrawFreeSumonSkill();
    // Grants copies of a skill; the first copy of one not owned becomes the skill.
    void AddExp(std::int64_t index, std::int64_t exp);

    // ---- level-ups ----
    bool IsPossibleSkillLevelUpper(std::int64_t index) const;
    // One level step; false when the copies do not pay for it.
    bool SkillLevelUpper(std::int64_t index);
    // Every owned skill as far as its copies go; ends with the combat power update.
    std::vector<UpgradeResultStruct> AutoLevelUpperSkill();
};
