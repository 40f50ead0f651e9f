#pragma once

#include "battle/skills/CommonSkill.h"

// Northern lights over every enemy on screen: like Hail, a frame later and with a shorter-lived sky.
class Aurora final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "Aurora";

    Aurora(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    ActorSearchingTool _actorSearchingTool;
};
