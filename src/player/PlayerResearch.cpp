#include "player/PlayerResearch.h"

PlayerResearch::PlayerResearch(SnapshotDataProperty& owner) : PlayerData(owner) {}

float PlayerResearch::GetStatus(eStatusType type) const
{
    const auto found = _statusCache.find(type);
    return found == _statusCache.end() ? 0.0f : found->second;
}
