#include "data/SeasonTable.h"

#include "data/EventReferenceCheck.h"

const Data::SeasonData* SeasonTable::Item(int64_t index) const
{
    const auto found = _seasonDic.find(index);
    return found == _seasonDic.end() ? nullptr : &found->second;
}

void SeasonTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    EventReferenceCheck check(GetDataDic(), defects);
    if (!Item(FirstSeason))
        defects.push_back(
            TableDefect{_tableName, 0, std::nullopt, {}, "no row 1: a new save plays season 1"});
    for (const auto& [index, season] : _seasonDic)
    {
        const auto key = static_cast<int32_t>(index);
        check.Text(key, "NameKey", season.NameKey);
        check.SingleAmountReward(key, "MainReward", season.RewardType, season.RewardValue);
    }
}

void SeasonTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"SeasonPeriod", "MainReward", "NameKey"}))
        return;
    ForEachRow([&](const RawRow& row) { _seasonDic.emplace(row.Key(), Data::SeasonData(row.Key(), row)); });
}
