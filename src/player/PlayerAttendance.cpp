/*
 * Grants an attendance reward through AddAssetReward first and then, if asked and a result view is
 * present, shows it.
 */
#include "player/PlayerAttendance.h"

#include "player/ResultViewLink.h"
#include "player/SnapshotDataProperty.h"

PlayerAttendance::PlayerAttendance(SnapshotDataProperty& owner) : PlayerData(owner) {}

void PlayerAttendance::GetReawrdAssetByButtonPressed(eAssetType type, bool enableResultUI,
                                                     const std::vector<std::int64_t>& count)
{
    AddAssetReward(type, count);
    // The reward is already granted here, so a missing view costs only the panel. An empty list is
    // shown as 0.
    if (enableResultUI && Context().ResultView != nullptr)
        Context().ResultView->ViewAttendanceResult(type, count.empty() ? 0 : count[0]);
}

void PlayerAttendance::GetRewardCharacterByButtonPressed(std::int64_t characterIndex, bool enableResultUI)
{
    AddAssetReward(eAssetType::Character, {characterIndex});
    if (enableResultUI && Context().ResultView != nullptr)
        Context().ResultView->ViewCharacterResult(characterIndex);
}
