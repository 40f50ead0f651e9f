#pragma once

#include "battle/skills/CommonSkill.h"

// One huge discharge 0.7 s after the cast that strikes and stuns every enemy on screen for 3 s.
class BillionVolts final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "BillionVolts";

    BillionVolts(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    ActorSearchingTool _actorSearchingTool;
};
