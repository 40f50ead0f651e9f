/*
 * Supplies the shared slot-and-inventory logic with skills. Looks come from the skill table,
 * slots, levels and copies from the save, and changes go through the PlayerSkill module. The class
 * keeps no state of its own, so each call asks the player or the table again.
 */
#include "ui/screens/character/SkillSlotModel.h"

#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"

const SlotInventoryModel::Kind& SkillSlotModel::kind() const
{
    // Built once and shared by every instance, so the returned reference stays valid. The values
    // follow the field order of Kind: 58 is the guide mask and 1002 the title key.
    static const Kind skills{58,
                             eAttentionType::Skill,
                             UIManager::eAttentionEvent::Skill,
                             eReinforceType::Magic,
                             eSummonType::Skill,
                             1002};
    return skills;
}

void SkillSlotModel::SetSlot(int slot, std::int64_t index)
{
    // Emptying a slot is a separate call in the module, so index 0 does not reach SetSkillSlot.
    if (index == 0)
        module().RemoveSkillSlot(slot, 0);
    else
        module().SetSkillSlot(slot, index);
}

std::vector<SlotInventoryModel::Row> SkillSlotModel::Rows() const
{
    std::vector<Row> rows;
    const SkillTable* table = DataManager::Find<SkillTable>();
    if (!table)
        return rows;
    // Each row goes through RowOf, so the list and a single lookup agree. Keys without a row are
    // left out and the order of the key array is kept.
    for (const auto& [index, key] : table->KeyArray())
        if (auto row = RowOf(index))
            rows.push_back(std::move(*row));
    return rows;
}

std::optional<SlotInventoryModel::Row> SkillSlotModel::RowOf(std::int64_t index) const
{
    const SkillTable* table = DataManager::Find<SkillTable>();
    return RowLook(index, table ? table->GetSkillData(index) : nullptr);
}

bool SkillSlotModel::CanLevelUp(std::int64_t index) const
{
    return module().IsPossibleSkillLevelUpper(index);
}

void SkillSlotModel::LevelUp(std::int64_t index)
{
    module().SkillLevelUpper(index);
}

std::vector<UpgradeResultStruct> SkillSlotModel::LevelUpAll()
{
    return module().AutoLevelUpperSkill();
}

double SkillSlotModel::TotalEffectOwn() const
{
    return Player::GetTotalSkillEffectOwn();
}

std::string SkillSlotModel::EffectOwnText(std::int64_t index, std::int64_t level) const
{
    // Uses Get where the row lookups use Find: there is no branch here for a table that is not
    // loaded.
    return EffectOwnTextOf(DataManager::Get<SkillTable>().GetSkillData(index), level);
}

PlayerSkill& SkillSlotModel::module() const
{
    return Player::SnapshotDataProperty().Skill();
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
