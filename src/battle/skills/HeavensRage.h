#pragma once

#include "battle/skills/CommonSkill.h"

// Lightning on one enemy at a time, visiting every live enemy once before any is struck again.
class HeavensRage final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "HeavensRage";

    HeavensRage(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    // Forgets the enemies the last use struck, then starts.
    void Use() override;

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One bolt: where the enemy stood at the strike, 0.1 s later.
    engine::Routine Lightning(engine::Vector3 position);

    ActorSearchingTool _actorSearchingTool;
};
