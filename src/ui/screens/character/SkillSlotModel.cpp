#include "ui/screens/character/SkillSlotModel.h"

#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"
#include "ui/results/ResultAssets.h"

#include <algorithm>

namespace
{
PlayerSkill& Module()
{
    return Player::SnapshotDataProperty().Skill();
}
} // namespace

const SlotInventoryModel::Kind& SkillSlotModel::kind() const
{
    static const Kind skills{58, eAttentionType::Skill, UIManager::eAttentionEvent::Skill, eReinforceType::Magic,
                             eSummonType::Skill, 1002};
    return skills;
}

int SkillSlotModel::SlotCount() const
{
    return PlayerSkill::SlotCount;
}

bool SkillSlotModel::IsSlotUnlocked(int slot) const
{
    return slot >= 0 && slot < PlayerSkill::SlotCount && Module().SlotsAvailableState[static_cast<std::size_t>(slot)];
}

void SkillSlotModel::SetSlot(int slot, std::int64_t index)
{
    if (index == 0)
        Module().RemoveSkillSlot(slot, 0);
    else
        Module().SetSkillSlot(slot, index);
}

void SkillSlotModel::ShowSlotCondition(int slot, const engine::Transform& anchor) const
{
    Module().ShowConditionForSlotActivation_Tooltip(slot, anchor);
}

bool SkillSlotModel::NewSlotAvailable() const
{
    return Module().NewSlotAvailable;
}

void SkillSlotModel::CheckedNewSlot()
{
    Module().PlayerCheckedNewSlot();
}

std::vector<SlotInventoryModel::Row> SkillSlotModel::Rows() const
{
    std::vector<Row> rows;
    const SkillTable* table = DataManager::Find<SkillTable>();
    if (!table)
        return rows;
    for (const auto& [index, key] : table->KeyArray())
        if (auto row = RowOf(index))
            rows.push_back(std::move(*row));
    return rows;
}

std::optional<SlotInventoryModel::Row> SkillSlotModel::RowOf(std::int64_t index) const
{
    const SkillTable* table = DataManager::Find<SkillTable>();
    const Data::SkillData* row = table ? table->GetSkillData(index) : nullptr;
    if (!row)
        return std::nullopt;
    return Row{index, row->Grade, ResultAssets::Sprite(row->IconPath), row->NameKey};
}

bool SkillSlotModel::CanLevelUp(std::int64_t index) const
{
    return Module().IsPossibleSkillLevelUpper(index);
}

void SkillSlotModel::LevelUp(std::int64_t index)
{
    Module().SkillLevelUpper(index);
}

std::vector<UpgradeResultStruct> SkillSlotModel::LevelUpAll()
{
    return Module().AutoLevelUpperSkill();
}

double SkillSlotModel::TotalEffectOwn() const
{
    return Player::GetTotalSkillEffectOwn();
}

std::string SkillSlotModel::EffectOwnText(std::int64_t index, std::int64_t level) const
{
    const Data::SkillData* row = DataManager::Get<SkillTable>().GetSkillData(index);
    return row ? row->GetEffectOwnString(std::max<std::int64_t>(level, 1)) : std::string();
}

std::span<const std::int64_t> SkillSlotModel::Selected() const
{
    return Player::Data().SelectSkillArray();
}

const SnapshotData::LongMap& SkillSlotModel::Levels() const
{
    return Player::Record().SkillLevelDictionary();
}

const SnapshotData::LongMap& SkillSlotModel::Copies() const
{
    return Player::Data().SkillExpDictionary();
}
