#include "ui/screens/character/PartnerSlotModel.h"

#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotDataProperty.h"
#include "ui/results/ResultAssets.h"

#include <algorithm>
#include <functional>

namespace
{
PlayerParnter& Module()
{
    return Player::SnapshotDataProperty().Partner();
}
} // namespace

const SlotInventoryModel::Kind& PartnerSlotModel::kind() const
{
    static const Kind partners{59,
                               eAttentionType::Partner,
                               UIManager::eAttentionEvent::Partner,
                               eReinforceType::Partner,
                               eSummonType::Partner,
                               17};
    return partners;
}

int PartnerSlotModel::SlotCount() const
{
    return PlayerParnter::SlotCount;
}

bool PartnerSlotModel::IsSlotUnlocked(int slot) const
{
    return slot >= 0 && slot < PlayerParnter::SlotCount &&
           Module().SlotsAvailableState[static_cast<std::size_t>(slot)];
}

void PartnerSlotModel::SetSlot(int slot, std::int64_t index)
{
    Module().SetPartnerSlot(slot, index);
}

void PartnerSlotModel::ShowSlotCondition(int slot, const engine::Transform& anchor) const
{
    Module().ShowConditionForSlotActivation_Tooltip(slot, anchor);
}

bool PartnerSlotModel::NewSlotAvailable() const
{
    return Module().NewSlotAvailable;
}

void PartnerSlotModel::CheckedNewSlot()
{
    Module().PlayerCheckedNewSlot();
}

std::vector<SlotInventoryModel::Row> PartnerSlotModel::Rows() const
{
    std::vector<Row> rows;
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    if (!table)
        return rows;
    for (const auto& [index, row] : table->GetPartnerDic())
        if (row.Grade != eGradeType::Unnoticeable)
            rows.push_back(*RowOf(index));
    return rows;
}

std::optional<SlotInventoryModel::Row> PartnerSlotModel::RowOf(std::int64_t index) const
{
    const PartnerTable* table = DataManager::Find<PartnerTable>();
    const Data::PartnerData* row = table ? table->Item(index) : nullptr;
    if (!row)
        return std::nullopt;
    return Row{index, row->Grade, ResultAssets::Sprite(row->IconPath), row->NameKey};
}

bool PartnerSlotModel::CanLevelUp(std::int64_t index) const
{
    return Module().IsPossiblePartnerLevelUpper(index);
}

void PartnerSlotModel::LevelUp(std::int64_t index)
{
    Module().PartnerLevelUpper(index);
}

std::vector<UpgradeResultStruct> PartnerSlotModel::LevelUpAll()
{
    return Module().AutoLevelUpperPartner();
}

double PartnerSlotModel::TotalEffectOwn() const
{
    return Player::GetTotalPartnerEffectOwn();
}

std::string PartnerSlotModel::EffectOwnText(std::int64_t index, std::int64_t level) const
{
    const Data::PartnerData* row = DataManager::Get<PartnerTable>().Item(index);
    return row ? row->GetEffectOwnString(std::max<std::int64_t>(level, 1)) : std::string();
}

std::span<const std::int64_t> PartnerSlotModel::Selected() const
{
    return Player::Record().SelectPartnerArray();
}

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
    const int slots = SlotCount();
    std::vector<std::int64_t> plan(static_cast<std::size_t>(slots), 0);
    // The table's own partner indexes, highest first: 0 is the empty slot and never a partner, and
    // the partners that are never shown stay out.
    std::vector<std::int64_t> indexes;
    if (const PartnerTable* table = DataManager::Find<PartnerTable>())
    {
        indexes.reserve(table->GetPartnerDic().size());
        for (const auto& [index, row] : table->GetPartnerDic())
            if (row.Grade != eGradeType::Unnoticeable)
                indexes.push_back(index);
    }
    std::ranges::sort(indexes, std::greater<>());
    int next = slots;
    for (const std::int64_t index : indexes)
    {
        if (!OwnedOf(index))
            continue;
        int slot = next - 1;
        while (slot >= 0 && !IsSlotUnlocked(slot))
            --slot;
        if (slot < 0)
            break;
        plan[static_cast<std::size_t>(slot)] = index;
        next = slot;
    }
    return plan;
}
