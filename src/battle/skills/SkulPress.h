#pragma once

#include "battle/skills/CommonSkill.h"

// A press that falls on the target, faster every frame; stronger with its treasure.
class SkulPress final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "SkulPress";

    SkulPress(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
