#include "player/PlayerMastery.h"

PlayerMastery::PlayerMastery(SnapshotDataProperty& owner) : PlayerData(owner) {}

float PlayerMastery::GetStatus(eStatusType type) const
{
    const auto found = MasteryStatusCache.find(type);
    return found == MasteryStatusCache.end() ? 0.0f : found->second;
}
