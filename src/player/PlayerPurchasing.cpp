#include "player/PlayerPurchasing.h"

PlayerPurchasing::PlayerPurchasing(SnapshotDataProperty& owner) : PlayerData(owner) {}

void PlayerPurchasing::DailyChanged() {}

void PlayerPurchasing::WeeklyChanged() {}
