/*
 * Gives the mode a stage routine and a cleanup that each just wait one frame, and reports a clear
 * to the season pass when the player's modules exist.
 */
#include "battle/stages/AbsoluteRingFramework.h"

#include "player/Player.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotDataProperty.h"

engine::Routine AbsoluteRingFramework::IEStageProcess(std::int64_t /*stageIndex*/)
{
    co_await engine::WaitForNextFrame{};
}

engine::Routine AbsoluteRingFramework::CleanStage()
{
    co_await engine::WaitForNextFrame{};
}

void AbsoluteRingFramework::OnClear()
{
    if (Player::SnapshotDataProperty().HasModules())
        Player::SnapshotDataProperty().SeasonPass().OnBroadcastQuestEvent(
            eSeasonQuestMissionType::AbsoluteRingClear, 1);
}
