#pragma once

#include "core/Enums.h"
#include "player/PlayerData.h"

#include <map>

// The treasures: owned effects and the bonuses of the equipped ones.
class PlayerTreasure : public PlayerData
{
public:
    explicit PlayerTreasure(SnapshotDataProperty& owner);

    // Percent bonus of each stat from the equipped treasures.
    std::map<eStatusType, double> PercentPlus_ValueContainer;
    // Summed owned effect of all owned treasures, in percent.
    double EffectOwnValue = 0.0;
    // Factors from the partners beside the hero: skill damage by birds, damage by fish, the insects'
    // own damage and the partners' damage by insects.
    double BirdSlotsSkillDamagePercent = 1.0;
    double FishSlotsSkillDamagePercent = 1.0;
    double InsectDamageByInsectCountDamagePercent = 1.0;
    double PartnersDamageByInsectCountPercent = 1.0;
};
