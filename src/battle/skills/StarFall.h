#pragma once

#include "battle/skills/CommonSkill.h"

// Stars from a portal behind the hero onto its target, one every D / N from the first interval
// on; a star keeps the aim it was launched with.
class StarFall final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "StarFall";

    StarFall(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One star from the portal to the aim point, 1.2 s of game time.
    engine::Routine OneStar(engine::Vector3 origin, engine::Vector3 aim);
};
