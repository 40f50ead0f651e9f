#pragma once

#include <cstdint>

// One hit on its way through the damage queue. A negative damage heals by its magnitude.
struct AttackHandler
{
    // Who caused it; only for the record, the queue does not read it.
    std::uint32_t CasterID = 0;
    std::uint32_t TargetID = 0;
    double Damage = 0.0;
    bool IsCritical = false;
    // Dealt by a skill (slot, relic, treasure or a hero's own), not by a basic attack.
    bool IsSkill = false;
};
