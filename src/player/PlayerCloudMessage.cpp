#include "player/PlayerCloudMessage.h"

PlayerCloudMessage::PlayerCloudMessage(SnapshotDataProperty& owner) : PlayerData(owner) {}

void PlayerCloudMessage::DailyChanged() {}

void PlayerCloudMessage::UpdateChanged() {}
