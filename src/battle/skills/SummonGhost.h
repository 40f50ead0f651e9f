/*
 * Ties the SummonGhost name, which RegisterSkillClass looks up and ClassName returns, to a single
 * overridden using sequence.
 */
#pragma once

#include "battle/skills/CommonSkill.h"

// One ghostly blast around the target.
class SummonGhost final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "SummonGhost";

    SummonGhost(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;
};
