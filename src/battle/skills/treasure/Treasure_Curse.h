#pragma once

#include "battle/skills/BaseSkill.h"

#include <cstdint>
#include <memory>

// The treasure that casts the witch's curse while three or more fish partners are deployed. It
// owns its own curse object at level 1, which only runs its use when the treasure fires; the
// treasure's timers follow the curse's active time and then the treasure's coefficient.
class Treasure_Curse final : public BaseSkill
{
public:
    static constexpr std::string_view Name = "Treasure_Curse";
    static constexpr std::int32_t WitchCurseSkill_Index = 14;

    // Builds the curse from the skill table, which loads before the treasures.
    Treasure_Curse(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    void Reset(bool timeReset, Actor& owner) override;
    // Free, and more than two fish partners stand in the slots.
    bool IsPossibleUse() override;

    // The treasure's own curse object, or null when the skill table lacks it.
    BaseSkill* CurseSkill() const;

protected:
    engine::Routine IEUsingSequence() override;
    void OnUpdateContentsSkillTimeWithCoefficient(float deltaTime) override;

private:
    float CurseDuration() const;
    float CoefficientCooltime() const;

    std::unique_ptr<SkillObject> _curseSkill;
};
