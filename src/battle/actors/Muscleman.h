#pragma once

#include "battle/actors/Actor.h"

#include <cstdint>

// The training dummy of the damage-dummy mode. It cannot die: the damage that empties its HP
// raises its level instead, and the rest of the hit carries over into the new level's HP. It adds
// up every point of damage it takes.
class Muscleman : public Actor
{
public:
    // Only death stops attacks on it; missiles already flying at it do not.
    bool IsPossibleAttack() const override;
    // Components reset, level 1, nothing taken yet.
    void Spawn(std::int64_t index, std::uint32_t worldID, eCharacterType type, bool isPartner) override;
    // Takes the damage with the boss factor, through any invincibility or shield.
    void Hit(const AttackHandler& handler) override;
    void Death() override {}

    // The stats of a level of the training ground, at full HP.
    void SetLevelScale(std::int32_t level);

    std::int32_t CurrentLevel = 1;
    double AccumulateDamage = 0.0;
};
