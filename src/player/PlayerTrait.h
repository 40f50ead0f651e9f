#pragma once

#include "core/Enums.h"
#include "player/PlayerData.h"

// The five trait slots and their re-rolls.
class PlayerTrait : public PlayerData
{
public:
    explicit PlayerTrait(SnapshotDataProperty& owner);

    // The summed bonus of a stat from the traits in the slots, 0 when none gives it.
    float GetTraitCoefficient(eStatusType type);
    // The summed bonus of a stat from the synergies of the slots, 0 when none gives it.
    float GetTraitSynergyCoefficient(eStatusType type);
};
