#pragma once

#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/MerrySkillParameter.h"

// Healing strikes: for a while every basic attack heals the caster by a share of its maximum HP.
class MerrySkill final : public BaseCharacterSkill
{
public:
    explicit MerrySkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return MerrySkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<MerrySkill>(actor);
    }

    MerrySkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;
};
