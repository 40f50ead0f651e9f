#pragma once

#include "battle/skills/CommonSkill.h"

// An orb beside the owner that fires at its target every 0.5 s for the active time (every
// 0.25 s with its treasure, which also adds damage).
class MagicSphere final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "MagicSphere";

    MagicSphere(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    // Cast by its treasure, it also needs three bats among the partners.
    bool IsPossibleUse() override;

protected:
    engine::Routine IEUsingSequence() override;
};
