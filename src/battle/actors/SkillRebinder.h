#pragma once

#include "player/SkillResetLink.h"

// The battle's answer when a skill slot changes: the skill-table object of the skill is bound to
// the hero on the field, keeping its running cooldown. The start-up wiring registers one in the
// player's context.
class SkillRebinder final : public SkillResetLink
{
public:
    void ResetSkillForMainCharacter(std::int64_t skillIndex) override;
};
