/*
 * Opens slots as the stage number rises and keeps a "new slot" mark until the player has looked.
 * The refresh methods test closed slots against the stage rule and pass those that qualify to
 * UnLockSkillSlot, which records the slot and raises the badge; PlayerCheckedNewSlot takes the
 * mark and badge away. Nothing here closes a slot again.
 */
#include "player/PlayerSlotContents.h"

#include "player/PlayerContext.h"
#include "player/SlotUnlockRule.h"

template <int N>
PlayerSlotContents<N>::PlayerSlotContents(SnapshotDataProperty& owner,
                                          const std::array<std::int64_t, N>& openStage,
                                          eAttentionType unlockBadge)
    : PlayerData(owner), _openStage(openStage), _unlockBadge(unlockBadge)
{
    // Slots already earned pass through UnLockSkillSlot too, so NewSlotAvailable can be true right
    // after construction.
    RefreshAllSlotCondition();
}

// ---- slots ----------------------------------------------------------------------------------------

template <int N>
bool PlayerSlotContents<N>::IsSlotAvailable(int slot) const
{
    return SlotUnlockRule::IsOpen(_openStage, slot, SlotUnlockRule::StageNumber(Data()));
}

template <int N>
void PlayerSlotContents<N>::RefreshIndexSlotCondition(int slot)
{
    if (slot < 0 || slot >= SlotCount)
        return;
    // Open slots are skipped, so a later refresh does not bring back a badge the player has
    // already dismissed.
    if (!SlotsAvailableState[static_cast<std::size_t>(slot)] && IsSlotAvailable(slot))
        UnLockSkillSlot(slot);
}

template <int N>
void PlayerSlotContents<N>::RefreshAllSlotCondition()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        RefreshIndexSlotCondition(slot);
}

template <int N>
void PlayerSlotContents<N>::UnLockSkillSlot(int slot)
{
    // Only the range is checked; the stage rule is left to the caller.
    if (slot < 0 || slot >= SlotCount)
        return;
    SlotsAvailableState[static_cast<std::size_t>(slot)] = true;
    NewSlotUnlocked();
}

template <int N>
void PlayerSlotContents<N>::NewSlotUnlocked()
{
    NewSlotAvailable = true;
    SlotUnlockRule::RaiseInGame(Context(), _unlockBadge, true);
}

template <int N>
void PlayerSlotContents<N>::PlayerCheckedNewSlot()
{
    NewSlotAvailable = false;
    SlotUnlockRule::RaiseInGame(Context(), _unlockBadge, false);
}

template <int N>
void PlayerSlotContents<N>::ShowSlotTooltip(int slot, const engine::Transform& anchor,
                                            const engine::OrderedMap<int, int>& keys,
                                            TooltipLink::eTooltipType layout) const
{
    const auto key = keys.find(slot);
    // A slot without a text key shows no tooltip.
    if (Context().Tooltip == nullptr || key == keys.end())
        return;
    Context().Tooltip->ShowTooltipWithoutTitle(layout, key->second, anchor);
}

// The partners' five slots and the skills' six.
template class PlayerSlotContents<5>;
// The template bodies stand in this .cpp, so a further slot count needs its own line here or it
// fails to link.
template class PlayerSlotContents<6>;
