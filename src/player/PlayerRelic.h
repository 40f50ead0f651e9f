#pragma once

#include "player/PlayerData.h"

// The relics: the price of the next draw in school credits. The relic screen draws and enhances.
class PlayerRelic : public PlayerData
{
public:
    explicit PlayerRelic(SnapshotDataProperty& owner);

    // The price of the next draw; it grows with every relic owned, about threefold from the tenth on.
    double GetRequiredSchoolCreditsToDrawRelic() const;
    bool IsAffordableToDrawRelic() const;
    bool IsAffordableToDrawRelic(double& requiredCredits) const;
};
