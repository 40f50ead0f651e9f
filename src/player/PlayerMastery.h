#pragma once

#include "core/Enums.h"
#include "player/PlayerData.h"

#include <map>

// The mastery tree: node levels bought with mastery points.
class PlayerMastery : public PlayerData
{
public:
    explicit PlayerMastery(SnapshotDataProperty& owner);

    // The summed bonus of a stat from the bought nodes, 0 when none gives it.
    float GetStatus(eStatusType type) const;

    // Summed bonus of each stat, in percent, from the bought nodes.
    std::map<eStatusType, float> MasteryStatusCache;
};
