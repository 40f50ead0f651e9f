#include "player/PlayerDailyQuest.h"

PlayerDailyQuest::PlayerDailyQuest(SnapshotDataProperty& owner) : PlayerData(owner) {}
