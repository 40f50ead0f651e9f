#pragma once

#include "battle/skills/CommonSkill.h"

// Hail falls on every enemy on screen: N strikes spread over the active time, the first at once,
// all with the critical rolled at the start; the storm stays in front of the camera.
class Hail final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "Hail";

    Hail(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    ActorSearchingTool _actorSearchingTool;
};
