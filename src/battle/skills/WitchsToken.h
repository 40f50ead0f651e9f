#pragma once

#include "battle/skills/CommonSkill.h"

// A token on the target that strikes it after the active time; with its treasure it strikes and stuns every
// enemy in range.
class WitchsToken final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "WitchsToken";

    WitchsToken(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
