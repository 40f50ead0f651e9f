#include "data/SeasonQuestTable.h"

#include "data/EventReferenceCheck.h"

#include <fmt/format.h>

const Data::SeasonQuestData* SeasonQuestTable::Item(int64_t index) const
{
    const auto found = _questDic.find(index);
    return found == _questDic.end() ? nullptr : &found->second;
}

void SeasonQuestTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    EventReferenceCheck check(GetDataDic(), defects);
    int daily = 0;
    int weekly = 0;
    for (const auto& [index, quest] : _questDic)
    {
        const auto key = static_cast<int32_t>(index);
        // Id 0 marks an empty slot in the save.
        if (index == 0)
            check.Fail(key, {}, "quest id 0 stands for an empty slot");
        check.Text(key, "QuestNameKey", quest.QuestNameKey);
        check.Text(key, "QuestInfoKey", quest.QuestInfoKey);
        if (quest.ConditionAmount < 1)
            check.Fail(key, "ClearValue",
                       fmt::format("the quest asks for {}; at least 1", quest.ConditionAmount));
        if (quest.RewardExp < 1)
            check.Fail(key, "RewardValue", fmt::format("the quest gives {} experience", quest.RewardExp));
        (quest.Type == eSeasonQuestType::Daily ? daily : weekly) += 1;
    }
    if (daily < DailySlots)
        defects.push_back(TableDefect{_tableName, 0, std::nullopt, "Type",
                                      fmt::format("{} daily quests for {} daily slots", daily, DailySlots)});
    if (weekly < WeeklySlots)
        defects.push_back(
            TableDefect{_tableName, 0, std::nullopt, "Type",
                        fmt::format("{} weekly quests for {} weekly slots", weekly, WeeklySlots)});
}

void SeasonQuestTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Type", "QuestType", "ClearValue", "RewardValue", "QuestNameKey", "QuestInfoKey"}))
        return;
    ForEachRow([&](const RawRow& row)
               { _questDic.emplace(row.Key(), Data::SeasonQuestData(row.Key(), row)); });
}
