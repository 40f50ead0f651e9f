#pragma once

#include "core/Enums.h"
#include "engine/OrderedMap.h"
#include "player/PlayerData.h"
#include "player/TooltipLink.h"

#include <array>
#include <cstdint>

namespace engine
{
class Transform;
}

// What the skill and the partner modules share: N slots that open as the stage progress passes
// their thresholds (slot 0 is always open), worked out again whenever the module is built, the
// badge of a newly opened slot, and the tooltip that says why a closed slot is closed.
template <int N>
class PlayerSlotContents : public PlayerData
{
public:
    static constexpr int SlotCount = N;

    // ---- slots ----
    // Open by the stage progress; false for a slot number out of range.
    bool IsSlotAvailable(int slot) const;
    // Opens the slot when it has just become available.
    void RefreshIndexSlotCondition(int slot);
    // The same for every slot; the stage driver runs it after each stage change.
    void RefreshAllSlotCondition();
    void UnLockSkillSlot(int slot);
    // Marks a new slot and raises its badge (in the game scene).
    void NewSlotUnlocked();
    // The slots' screen was opened: the badge goes off.
    void PlayerCheckedNewSlot();

    std::array<bool, N> SlotsAvailableState{true};
    bool NewSlotAvailable = false;

protected:
    // `openStage[s]` is the stage number slot s opens after; `unlockBadge` the badge of a new slot.
    PlayerSlotContents(SnapshotDataProperty& owner, const std::array<std::int64_t, N>& openStage,
                       eAttentionType unlockBadge);
    // The tooltip of a closed slot: its text from `keys` (none for a slot without one), at `layout`.
    void ShowSlotTooltip(int slot, const engine::Transform& anchor, const engine::OrderedMap<int, int>& keys,
                         TooltipLink::eTooltipType layout) const;

private:
    const std::array<std::int64_t, N>& _openStage;
    eAttentionType _unlockBadge;
};
