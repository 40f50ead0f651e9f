/*
 * Loads the season quests into a map keyed by row key and checks that they can fill the pass.
 * OnLoad fills the map, Item looks a quest up in it, and CheckReferences walks it afterwards,
 * adding problems to the caller's list instead of stopping at the first.
 */
#include "data/SeasonQuestTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::SeasonQuestData* SeasonQuestTable::Item(int64_t index) const
{
    const auto found = _questDic.find(index);
    return found == _questDic.end() ? nullptr : &found->second;
}

void SeasonQuestTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    int daily = 0;
    // Takes every quest whose type is not Daily.
    int weekly = 0;
    for (const auto& [index, quest] : _questDic)
    {
        // Id 0 marks an empty slot in the save.
        if (index == 0)
            check.Fail(index, {}, "quest id 0 stands for an empty slot");
        check.Text(index, "QuestNameKey", quest.QuestNameKey);
        check.Text(index, "QuestInfoKey", quest.QuestInfoKey);
        if (quest.ConditionAmount < 1)
            check.Fail(index, "ClearValue",
                       fmt::format("the quest asks for {}; at least 1", quest.ConditionAmount));
        if (quest.RewardExp < 1)
            check.Fail(index, "RewardValue", fmt::format("the quest gives {} experience", quest.RewardExp));
        (quest.Type == eSeasonQuestType::Daily ? daily : weekly) += 1;
    }
    // Too few quests is a fault of the table, not of one row: with one weekly quest for two slots,
    // the check below adds a single table defect.
    if (daily < DailySlots)
        check.FailTable("Type", fmt::format("{} daily quests for {} daily slots", daily, DailySlots));
    if (weekly < WeeklySlots)
        check.FailTable("Type", fmt::format("{} weekly quests for {} weekly slots", weekly, WeeklySlots));
}

void SeasonQuestTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Type", "QuestType", "ClearValue", "RewardValue", "QuestNameKey", "QuestInfoKey"}))
        return;
    ForEachRow([&](const RawRow& row)
               { _questDic.emplace(row.Key(), Data::SeasonQuestData(row.Key(), row)); });
}
