#pragma once

#include "battle/skills/CommonSkill.h"

// Blasts that wander around the target: N of them, each at a fresh offset with its own roll.
class Ignite final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "Ignite";

    Ignite(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
