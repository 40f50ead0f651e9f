#include "player/PlayerTrait.h"

PlayerTrait::PlayerTrait(SnapshotDataProperty& owner) : PlayerData(owner) {}

float PlayerTrait::GetTraitCoefficient(eStatusType)
{
    return 0.0f;
}

float PlayerTrait::GetTraitSynergyCoefficient(eStatusType)
{
    return 0.0f;
}
