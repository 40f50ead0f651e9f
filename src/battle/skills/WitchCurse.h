#pragma once

#include "battle/skills/CommonSkill.h"

// N curses on the target, each landing 0.3 s after it is cast, with a rising note; a new target when it dies.
class WitchCurse final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "WitchCurse";

    WitchCurse(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One curse on a target, landing 0.3 s later when it still lives.
    engine::Routine CurseHit(ActorRef target);

    ActorSearchingTool _actorSearchingTool;
    // The note of the next landed curse; every use starts low again.
    int32_t _soundIndex = FirstSound;

    static constexpr int32_t FirstSound = 20045;
};
