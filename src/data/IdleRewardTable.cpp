#include "data/IdleRewardTable.h"

#include "data/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>

const Data::IdleRewardData& IdleRewardTable::Item(int32_t key) const
{
    const auto found = _idleDic.find(key);
    if (found == _idleDic.end())
        throw std::out_of_range(fmt::format("IdleRewardTable has no row {}", key));
    return found->second;
}

void IdleRewardTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(GetDataDic(), defects);
    for (const auto& [key, row] : _idleDic)
    {
        if (row.GoldReward < 0)
            check.Fail(key, "GoldReward", "negative gold per minute");
        if (row.TraitReward < 0)
            check.Fail(key, "TraitPoint", "negative trait points per minute");
        if (row.EquipReward == eGradeType::Unnoticeable)
            check.Fail(key, "EquipGrade", "idle time cannot draw equipment that is never drawn");
    }
}

void IdleRewardTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"GoldReward", "EquipGrade", "TraitPoint"}))
        return;
    ForEachRow([&](const RawRow& row) { _idleDic.emplace(row.Key(), Data::IdleRewardData(row)); });
}
