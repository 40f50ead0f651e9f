#pragma once

#include "core/Enums.h"
#include "player/PlayerData.h"

#include <map>

// The collection and its stat bonuses.
class PlayerEncyclopedia : public PlayerData
{
public:
    explicit PlayerEncyclopedia(SnapshotDataProperty& owner);

    // Summed percent bonus of each stat from the collection levels.
    std::map<eStatusType, double> PercentPlus_ValueContainer;
    // Summed flat bonus of each stat from the collection levels.
    std::map<eStatusType, double> Add_ValueContainer;
};
