#pragma once

#include "battle/skills/CommonSkill.h"

// A storm over every enemy on screen: N strikes, the sky lasting the active time.
class WeatherChange final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "WeatherChange";

    WeatherChange(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    ActorSearchingTool _actorSearchingTool;
};
