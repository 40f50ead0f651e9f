#include "player/PlayerDailyReward.h"

PlayerDailyReward::PlayerDailyReward(SnapshotDataProperty& owner) : PlayerData(owner) {}
