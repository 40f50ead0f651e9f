#pragma once

#include <cstdint>

// The battle's skill objects, as the skill slots re-bind them.
class SkillResetLink
{
public:
    virtual ~SkillResetLink() = default;

    // Binds the skill-table object of a skill to the main character on the field, keeping its
    // running cooldown (a reset without timeReset); nothing while no hero is on the field.
    virtual void ResetSkillForMainCharacter(std::int64_t skillIndex) = 0;
};
