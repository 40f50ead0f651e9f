#pragma once

#include "core/Enums.h"
#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <vector>

// The result overlay and the popups a stage change opens. The interface layer registers it with
// the stage manager; without it no panel shows and the stages go on.
class StageResultLink
{
public:
    virtual ~StageResultLink() = default;

    virtual void ViewVictory() = 0;
    virtual void ViewDefeat() = 0;
    // The dungeon-clear panel; the amount is in the save already (granted with the victory).
    virtual void ViewDungeonClear(eAssetType type, double value) = 0;
    // The damage-dummy result; its close button requests the normal stage.
    virtual void ViewSBDResult(const std::vector<ItemRewardStruct>& items, double rewardPoint,
                               double totalDamage) = 0;
    // The store-review request.
    virtual void OpenReviewPopup() = 0;
    // The level-up package offer for a character (by its index).
    virtual void OpenLevelUpOffer(std::int64_t characterIndex) = 0;
};
