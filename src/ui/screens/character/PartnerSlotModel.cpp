/*
 * Adapts the partner table and the player's partner module to the shared slot-and-inventory model.
 * Rows and texts come from the table, slot changes and level-ups go to the module, and the
 * selection, levels and copies are read from the player's data. AutoEquipSlots only computes a
 * plan and equips nothing itself.
 */
#include "ui/screens/character/PartnerSlotModel.h"

#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <functional>

const SlotInventoryModel::Kind& PartnerSlotModel::kind() const
{
    // Static, so the returned reference stays valid after the call.
    static const Kind partners{59,
                               eAttentionType::Partner,
                               UIManager::eAttentionEvent::Partner,
                               eReinforceType::Partner,
                               eSummonType::Partner,
                               17};
    return partners;
}

void PartnerSlotModel::SetSlot(int slot, std::int64_t index)
{
    module().SetPartnerSlot(slot, index);
}

std::vector<SlotInventoryModel::Row> PartnerSlotModel::Rows() const
{
    std::vector<Row> rows;
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    if (!table)
        return rows;
    // The dereference relies on the table's Item finding each index that its own dictionary lists.
    for (const auto& [index, row] : table->GetPartnerDic())
        if (row.Grade != eGradeType::Unnoticeable)
            rows.push_back(*RowOf(index));
    return rows;
}

std::optional<SlotInventoryModel::Row> PartnerSlotModel::RowOf(std::int64_t index) const
{
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    return RowLook(index, table ? table->Item(index) : nullptr);
}

bool PartnerSlotModel::CanLevelUp(std::int64_t index) const
{
    return module().IsPossiblePartnerLevelUpper(index);
}

void PartnerSlotModel::LevelUp(std::int64_t index)
{
    module().PartnerLevelUpper(index);
}

std::vector<UpgradeResultStruct> PartnerSlotModel::LevelUpAll()
{
    return module().AutoLevelUpperPartner();
}

double PartnerSlotModel::TotalEffectOwn() const
{
    return Player::GetTotalPartnerEffectOwn();
}

std::string PartnerSlotModel::EffectOwnText(std::int64_t index, std::int64_t level) const
{
    return EffectOwnTextOf(DataManager::Get<PartnerTable>().Item(index), level);
}

PlayerParnter& PartnerSlotModel::module() const
{
    return Player::SnapshotDataProperty().Partner();
}

std::span<const std::int64_t> PartnerSlotModel::Selected() const
{
    return Player::Record().SelectPartnerArray();
}

// Levels and the selection come from Player::Record, while Copies below reads Player::Data.
const SnapshotData::LongMap& PartnerSlotModel::Levels() const
{
    return Player::Record().PartnerLevelDictionary();
}

const SnapshotData::LongMap& PartnerSlotModel::Copies() const
{
    return Player::Data().PartnerExpDictionary();
}

std::vector<std::int64_t> PartnerSlotModel::AutoEquipSlots() const
{
    std::vector<std::int64_t> plan;
    AutoEquipSlots(plan);
    return plan;
}

void PartnerSlotModel::AutoEquipSlots(std::vector<std::int64_t>& plan) const
{
    const int slots = SlotCount();
    // Clears the caller's old plan first, so slots left unfilled, or all of them without a table,
    // read 0 for empty.
    plan.assign(static_cast<std::size_t>(slots), 0);
    // The table's own partner indexes, highest first: 0 is the empty slot and never a partner, and
    // the partners that are never shown stay out.
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    if (!table)
        return;
    // Slots are filled from the last open one downwards. With five slots, 0 to 2 open, and
    // partners 12 and 9 owned, 12 skips slots 4 and 3 and takes 2, then 9 takes 1, giving {0, 9,
    // 12, 0, 0}.
    int next = slots;
    for (const std::int64_t index : table->ShownIndexesHighestFirst())
    {
        if (!OwnedOf(index))
            continue;
        int slot = next - 1;
        while (slot >= 0 && !IsSlotUnlocked(slot))
            --slot;
        // No open slot remains below the last one filled, so lower partners cannot be placed
        // either.
        if (slot < 0)
            break;
        plan[static_cast<std::size_t>(slot)] = index;
        next = slot;
    }
}
