/*
 * Loads the plunder quests by row key and checks that each can be reached and rewards something. A
 * quest's type decides both the upper limit of its target level and whether a building has to
 * exist for it. Limits come from the level and building tables' constants, while building
 * existence needs the loaded building table and is skipped without it.
 */
#include "data/PlunderQuestTable.h"

#include "data/PlunderLevelTable.h"
#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::PlunderQuestData* PlunderQuestTable::Item(std::int64_t index) const
{
    const auto found = _questDic.find(index);
    return found == _questDic.end() ? nullptr : &found->second;
}

void PlunderQuestTable::OnLoad()
{
    LoadData(_tableName);
    // Stops before reading rows when a column is absent, which leaves the quest map empty and
    // LastIndex at 0.
    if (!RequireColumns({"NameKey", "PlunderQuestValue", "PlunderQuestType", "Reward", "RewardType"}))
        return;
    ForEachRow([&](const RawRow& row) { _questDic.emplace(row.Key(), row.Key(), row); });
}

void PlunderQuestTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    const PlunderTable* buildings = DataManager::Find<PlunderTable>();
    std::int64_t expected = 1;
    for (const auto& [index, quest] : _questDic)
    {
        check.Numbered(index, "Index", expected, "plunder quests are numbered 1 upward");
        check.Text(index, "NameKey", quest.NameKey);
        // The limit follows what is being levelled: the plunder level itself or a single building.
        const std::int64_t highest = quest.QuestType == ePlunderQuestType::PlunderLevel
                                         ? PlunderLevelTable::MaxPlunderLevel
                                         : PlunderTable::MaxBuildingLevel;
        if (quest.QuestConditionValue < 1 || quest.QuestConditionValue > highest)
            check.Fail(index, "PlunderQuestValue",
                       fmt::format("the level to reach must lie in 1 to {}", highest));
        if (quest.QuestType != ePlunderQuestType::PlunderLevel && buildings)
        {
            // Building quest types count from 0 and building indexes from 1, so type value 0
            // stands for building 1 and value 7 for building 8. PlunderLevel names no building and
            // is excluded above.
            const std::int64_t building = static_cast<std::int64_t>(quest.QuestType) + 1;
            if (!buildings->Item(building))
                check.Fail(index, "PlunderQuestType",
                           fmt::format("plunder building {} does not exist", building));
        }
        // Listing the accepted types makes the default branch reject the rest, including Plunder,
        // which level rewards use to unlock buildings.
        switch (quest.RewardType)
        {
        case ePlunderRewardType::Bronze:
        case ePlunderRewardType::Silver:
        case ePlunderRewardType::Gold:
        case ePlunderRewardType::Gem:
        case ePlunderRewardType::ResearchTool:
            if (quest.RewardValue < 1)
                check.Fail(index, "Reward", "the reward grants nothing");
            break;
        default:
            check.Fail(index, "RewardType", "a quest grants only Bronze, Silver, Gold, Gem or ResearchTool");
        }
    }
}
