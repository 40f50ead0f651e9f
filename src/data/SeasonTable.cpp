/*
 * Loads the seasons by row key and checks their name texts and rewards. OnLoad fills the map that
 * Item and CheckReferences read, so it has to run first.
 */
#include "data/SeasonTable.h"

#include "data/loader/ReferenceCheck.h"

const Data::SeasonData* SeasonTable::Item(int64_t index) const
{
    const auto found = _seasonDic.find(index);
    return found == _seasonDic.end() ? nullptr : &found->second;
}

void SeasonTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    // Later seasons cannot stand in for this row: a table holding only seasons 2 and 3 still gets
    // the defect.
    if (!Item(FirstSeason))
        check.FailTable({}, "no row 1: a new save plays season 1");
    for (const auto& [index, season] : _seasonDic)
    {
        check.Text(index, "NameKey", season.NameKey);
        check.SingleAmountReward(index, "MainReward", season.RewardType, season.RewardValue);
    }
}

void SeasonTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"SeasonPeriod", "MainReward", "NameKey"}))
        return;
    ForEachRow([&](const RawRow& row) { _seasonDic.emplace(row.Key(), Data::SeasonData(row.Key(), row)); });
}
