#pragma once

#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/DellaSkillParameter.h"

// Execution: a foe loses 150 % of its current HP at once (a boss's copy takes half); the hero never aims it
// at a boss.
class DellaSkill final : public BaseCharacterSkill
{
public:
    explicit DellaSkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return DellaSkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    // The class's own start condition on top of the free cooldown.
    bool IsPossibleUse() const override;
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<DellaSkill>(actor);
    }

    DellaSkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;
};
