#include "player/PlayerSeasonPass.h"

PlayerSeasonPass::PlayerSeasonPass(SnapshotDataProperty& owner) : PlayerData(owner) {}

void PlayerSeasonPass::DailyChanged() {}

void PlayerSeasonPass::WeeklyChanged() {}
