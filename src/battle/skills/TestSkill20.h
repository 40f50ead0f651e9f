#pragma once

#include "battle/skills/BaseSkill.h"

// A skill a row may name that does nothing when used; its time and cooldown still run.
class TestSkill20 final : public BaseSkill
{
public:
    static constexpr std::string_view Name = "TestSkill20";

    using BaseSkill::BaseSkill;

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
