#pragma once

#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/LuluSkillParameter.h"

// Ghost rush: ghosts one after another rush ahead and strike the first foe each meets.
class LuluSkill final : public BaseCharacterSkill
{
public:
    explicit LuluSkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return LuluSkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<LuluSkill>(actor);
    }

    LuluSkillParameter Parameter;

    // How far from the caster a ghost fades.
    static constexpr float GhostReach = 25.0f;

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One ghost, from behind the caster until it strikes, runs too far or fades.
    engine::Routine IEGhost();
};
