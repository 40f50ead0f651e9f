#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <span>

class SnapshotData;
struct PlayerContext;

// What the skill and partner slots share: a slot opens once the player's stage number has passed
// its threshold, and the unlock badge only shows in the game scene.
class SlotUnlockRule
{
public:
    // The number of the saved stage: its index less 1000 or 10000 by the stage's kind.
    static std::int64_t StageNumber(const SnapshotData& data);
    // Slot 0 is always open; slot s once the stage number is above thresholds[s]; any slot outside
    // the list is closed.
    static bool IsOpen(std::span<const std::int64_t> thresholds, int slot, std::int64_t stageNumber);
    // The badge on or off, only while the game scene runs.
    static void RaiseInGame(const PlayerContext& context, eAttentionType type, bool on);
};
