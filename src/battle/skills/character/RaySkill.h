/*
 * Ties the skill's parameter block to the hero skill interface: class name and effect keys come
 * from the parameter type, and a clone carries the values read from the script over to its new
 * caster.
 */
#pragma once

#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/RaySkillParameter.h"

// Sharpened blade: stronger melee attacks for a while.
class RaySkill final : public BaseCharacterSkill
{
public:
    explicit RaySkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return RaySkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<RaySkill>(actor);
    }

    RaySkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;
};
