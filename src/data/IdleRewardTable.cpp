/*
 * Keeps the idle rewards by key and tests that each can be paid. OnLoad fills the map;
 * CheckReferences then reports negative rates and grades that leave nothing to draw. The equipment
 * is looked into through its raw rows, so this code does not depend on the equipment table's own
 * class.
 */
#include "data/IdleRewardTable.h"

#include "data/loader/DataManager.h"
#include "data/loader/RawRow.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{

// Idle time draws uniformly among the equipment rows of the row's grade, so there must be one.
bool HasGrade(const TableBase& equipment, eGradeType grade)
{
    for (const RawRow row : equipment.GetDataDic())
    {
        const auto cell = row.FindCell("Grade");
        // The cell is compared as text, so grade 3 matches "3" but not "03".
        if (cell && *cell == std::to_string(static_cast<int32_t>(grade)))
            return true;
    }
    return false;
}

} // namespace

const Data::IdleRewardData& IdleRewardTable::Item(int32_t key) const
{
    const auto found = _idleDic.find(key);
    if (found == _idleDic.end())
        throw std::out_of_range(fmt::format("IdleRewardTable has no row {}", key));
    return found->second;
}

void IdleRewardTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    const TableBase* equipment = DataManager::Find(eTableName::EquipmentTable);
    for (const auto& [key, row] : _idleDic)
    {
        if (row.GoldReward < 0)
            check.Fail(key, "GoldReward", "negative gold per minute");
        if (row.TraitReward < 0)
            check.Fail(key, "TraitPoint", "negative trait points per minute");
        // Tested first so that this grade gives one defect and not a second one for missing
        // equipment. The equipment search is skipped when that table is not loaded.
        if (row.EquipReward == eGradeType::Unnoticeable)
            check.Fail(key, "EquipGrade", "idle time cannot draw equipment that is never drawn");
        else if (equipment && !HasGrade(*equipment, row.EquipReward))
            check.Fail(key, "EquipGrade",
                       fmt::format("EquipmentTable has no equipment of grade {} to draw",
                                   static_cast<int32_t>(row.EquipReward)));
    }
}

void IdleRewardTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"GoldReward", "EquipGrade", "TraitPoint"}))
        return;
    // If a key came twice, emplace would keep the first row.
    ForEachRow([&](const RawRow& row) { _idleDic.emplace(row.Key(), Data::IdleRewardData(row)); });
}
