/*
 * Declares a skill that buffs its own caster, with numbers and effect keys taken from a parameter
 * object that the constructor fills from JSON; Clone makes the copy that belongs to an actor.
 */
#pragma once

#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/SonyaSkillParameter.h"

// Frenzy: faster attacks for a while.
class SonyaSkill final : public BaseCharacterSkill
{
public:
    explicit SonyaSkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return SonyaSkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<SonyaSkill>(actor);
    }

    SonyaSkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;
};
