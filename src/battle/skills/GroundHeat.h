#pragma once

#include "battle/skills/CommonSkill.h"

// Scorched ground under the target: N strikes in a box above its feet, one roll for the use.
class GroundHeat final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "GroundHeat";

    GroundHeat(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
