#pragma once

#include "battle/skills/CommonSkill.h"

// The end of days: every enemy on screen struck N times with a shake each, then a short pause.
class DoomsDay final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "DoomsDay";

    DoomsDay(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    ActorSearchingTool _actorSearchingTool;
};
