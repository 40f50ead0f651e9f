#pragma once

#include "core/Enums.h"
#include "player/PlayerData.h"

#include <map>

// Research levels and the library tool values they change.
class PlayerResearch : public PlayerData
{
public:
    explicit PlayerResearch(SnapshotDataProperty& owner);

    // The research bonus of a stat, 0 when no research gives it.
    float GetStatus(eStatusType type) const;

private:
    std::map<eStatusType, float> _statusCache;
};
