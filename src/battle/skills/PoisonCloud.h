#pragma once

#include "battle/skills/CloudBombSkill.h"

// A poison cloud that drifts after the owner's target and drops 17 bombs straight down; its
// treasure makes them come faster and fall faster.
class PoisonCloud final : public CloudBombSkill
{
public:
    static constexpr std::string_view Name = "PoisonCloud";
    static constexpr int BombCount = 17;

    PoisonCloud(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    // Drifts the cloud toward the target's x at 2 units a second while the cloud lasts.
    engine::Routine Chase(SpawnedEffect cloud);
};
