#pragma once

#include "player/PlayerData.h"

// The relics and the price of the next relic draw.
class PlayerRelic : public PlayerData
{
public:
    explicit PlayerRelic(SnapshotDataProperty& owner);
};
