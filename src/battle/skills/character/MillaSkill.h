#pragma once

#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/MillaSkillParameter.h"

// Last stand: invincible for a while once HP runs low.
class MillaSkill final : public BaseCharacterSkill
{
public:
    explicit MillaSkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return MillaSkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    // The class's own start condition on top of the free cooldown.
    bool IsPossibleUse() const override;
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<MillaSkill>(actor);
    }

    MillaSkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;

private:
    std::int32_t _invincibilityID = 0;
};
