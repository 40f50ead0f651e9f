#pragma once

#include "battle/actors/ActorRef.h"
#include "battle/skills/character/BaseCharacterSkill.h"
#include "data/RoseSkillParameter.h"

#include <memory>
#include <set>

// Line of thorns: thorns grow one after another in a line from the target, throwing back and
// hitting each foe once per use.
class RoseSkill final : public BaseCharacterSkill
{
public:
    explicit RoseSkill(const JsonMemberReader& document);

    std::string_view ClassName() const override { return RoseSkillParameter::ClassName; }
    std::vector<int32_t> EffectKeys() const override { return Parameter.EffectKeys(); }
    std::unique_ptr<BaseCharacterSkill> Clone(Actor& actor) const override
    {
        return CloneAs<RoseSkill>(actor);
    }

    RoseSkillParameter Parameter;

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One growth at a point: its thorns and its hits.
    void Grow(int32_t effectIndex, engine::Vector2 at);
    // Throws an actor along an arc away from the caster.
    engine::Routine IEKnockBack(ActorRef actor);

    // World ids of the actors hit in the current use.
    std::shared_ptr<std::set<std::uint32_t>> _overlapActor;
};
