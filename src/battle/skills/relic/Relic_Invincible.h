#pragma once

#include "battle/skills/BaseSkill.h"

#include <cstdint>

// The relic that saves the hero once per stage: when its HP drops below half, it turns
// invincible for a second. It has no cooldown; the once-per-stage rule limits it.
class Relic_Invincible final : public BaseSkill
{
public:
    static constexpr std::string_view Name = "Relic_Invincible";

    using BaseSkill::BaseSkill;

    std::string_view ClassName() const override { return Name; }
    // Arms it again for any stage.
    void Reset(bool timeReset, Actor& owner) override;
    // The hero on the field is below half its HP and this stage has not used it yet. Asking uses
    // up the stage's chance, so a true answer must be followed by Use, as the driver does.
    bool IsPossibleUse() override;

protected:
    engine::Routine IEUsingSequence() override;
    void OnUpdateContentsSkillTime(float deltaTime) override;

private:
    // Seconds of invincibility.
    float skillDuration = 1.0f;
    // The stage of the last use; -1 when none since the last reset.
    std::int64_t _prevUsedStageIndex = -1;
};
