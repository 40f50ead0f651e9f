#pragma once

#include "core/ClientConst.h"
#include "core/UpgradeResultStruct.h"
#include "player/PlayerSlotContents.h"
#include "player/SummonResultStruct.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine
{
class Transform;
}

// The skills: summons, level-ups and the six slots the hero casts from. Every further copy of an
// owned skill is experience toward its next level. Slots open with the stage progress; which ones
// are open is worked out again whenever the module is built.
class PlayerSkill : public PlayerSlotContents<6>
{
public:
    // Slot s opens once the stage number is above SlotOpenStage[s]; slot 0 is always open.
    static constexpr std::array<std::int64_t, SlotCount> SlotOpenStage = ClientConst::SkillSlotOpenStage;
    static constexpr int SlotSound = 20003;

    explicit PlayerSkill(SnapshotDataProperty& owner);

    // ---- slots ----
    // Why a closed slot is closed, in a tooltip beside the slot's element.
    void ShowConditionForSlotActivation_Tooltip(int slot, const engine::Transform& anchor) const;
    // Puts an owned skill into a slot, taking it out of any other; false when not owned or the
    // slot number is out of range. The skill is re-bound to the hero on the field.
    bool SetSkillSlot(int slot, std::int64_t index);
    // Empties a slot, or puts changeIndex in it when that is not 0.
    bool RemoveSkillSlot(int slot, std::int64_t changeIndex);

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
