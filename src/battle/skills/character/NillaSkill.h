#pragma once

#include "battle/actors/ActorSearchingTool.h"
#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/NillaSkillParameter.h"

#include <memory>
#include <set>

// Barrage: waves strike every enemy on the field, and the first wave that reaches each one
// slows it.
class NillaSkill final : public BaseCharacterSkill
{
public:
    explicit NillaSkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return NillaSkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<NillaSkill>(actor);
    }

    NillaSkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;

private:
    std::shared_ptr<ActorSearchingTool> _actorSearchingTool;
    // The enemies of the wave, kept for their storage.
    std::vector<Actor*> _struck;
    // World ids of the actors slowed in the current use.
    std::shared_ptr<std::set<std::uint32_t>> _hitActors;
};
