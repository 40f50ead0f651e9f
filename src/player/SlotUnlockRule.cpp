/*
 * Turns the saved stage index into a stage number, tests slot thresholds against it, and forwards
 * badge changes while the game scene runs.
 */
#include "player/SlotUnlockRule.h"

#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "player/AttentionLink.h"
#include "player/NetworkLink.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"

std::int64_t SlotUnlockRule::StageNumber(const SnapshotData& data)
{
    const std::int64_t index = data.CurrentStageIndex();
    const StageTable* table = DataManager::Find<StageTable>();
    const Data::StageData* stage = table ? table->Item(index) : nullptr;
    if (stage)
        return StageTable::StageNumber(index, stage->StageType);
    // A stage the table lacks still counts by the index ranges of its kind.
    if (index >= StageTable::LoopIndexBase)
        return index - StageTable::LoopIndexBase;
    return index >= StageTable::BossIndexBase ? index - StageTable::BossIndexBase : index;
}

bool SlotUnlockRule::IsOpen(std::span<const std::int64_t> thresholds, int slot, std::int64_t stageNumber)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= thresholds.size())
        return false;
    // The threshold itself is not enough: with 20, stage 20 keeps the slot closed and 21 opens it.
    // Slot 0 ignores its threshold.
    return slot == 0 || stageNumber > thresholds[static_cast<std::size_t>(slot)];
}

void SlotUnlockRule::RaiseInGame(const PlayerContext& context, eAttentionType type, bool on)
{
    // Without a network or attention link, or in another scene, the request is dropped and not
    // kept for later.
    if (context.Network && context.Network->SceneState() == eSceneState::Game && context.Attention)
        context.Attention->RaiseAttention(type, on);
}
