#pragma once

#include "battle/skills/CloudBombSkill.h"

// A ghost cloud that follows the owner and drops N homing bombs, one every D / N after a short
// lead-in; its relic adds bombs.
class GhostBomb final : public CloudBombSkill
{
public:
    static constexpr std::string_view Name = "GhostBomb";

    GhostBomb(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    // Keeps the cloud 3 units ahead of the owner while the cloud lasts.
    engine::Routine Chase(SpawnedEffect cloud);
};
