/*
 * Loads the plunder levels by row key and checks them against the plunder buildings. The check
 * runs in two directions: the first loop goes through the levels and notes which level unlocks
 * which building, and the second goes through the buildings and compares that note with each one's
 * own unlock level. The second loop therefore depends on the first having finished.
 */
#include "data/PlunderLevelTable.h"

#include "data/PlunderTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <map>

const Data::PlunderLevelData* PlunderLevelTable::Item(std::int64_t level) const
{
    const auto found = _levelDic.find(level);
    return found == _levelDic.end() ? nullptr : &found->second;
}

void PlunderLevelTable::OnLoad()
{
    LoadData(_tableName);
    // With a required column absent the rows are not read at all, so the map stays empty.
    if (!RequireColumns({"RequiredExp", "RewardValue", "RewardType"}))
        return;
    // The key is passed twice: once as the map key and once as the index argument of the row's
    // constructor.
    ForEachRow([&](const RawRow& row) { _levelDic.emplace(row.Key(), row.Key(), row); });
}

void PlunderLevelTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    const PlunderTable* buildings = DataManager::Find<PlunderTable>();
    // Building index to the first level whose reward unlocks it.
    std::map<std::int64_t, std::int64_t> unlockingLevel;
    std::int64_t expected = 1;
    for (const auto& [level, row] : _levelDic)
    {
        check.Numbered(level, "Index", expected, "plunder levels run from 1 upward");
        if (row.RequiredEXP < 1)
            check.Fail(level, "RequiredExp", "a level needs at least 1 experience");
        const auto rewardType = static_cast<std::int32_t>(row.RewardType);
        // For this reward type RewardValue is a building index, not an amount.
        if (row.RewardType == ePlunderRewardType::Plunder)
        {
            // The emplace both records the unlock and detects repeats: if levels 5 and 9 both name
            // building 3, the second insert fails and the defect on level 9 cites level 5. A
            // building that does not exist is reported and not recorded.
            if (buildings && !buildings->Item(row.RewardValue))
                check.Fail(level, "RewardValue",
                           fmt::format("unlocks building {}, which does not exist", row.RewardValue));
            else if (!unlockingLevel.emplace(row.RewardValue, level).second)
                check.Fail(level, "RewardValue",
                           fmt::format("building {} is already unlocked by level {}", row.RewardValue,
                                       unlockingLevel[row.RewardValue]));
        }
        else if (rewardType >= static_cast<std::int32_t>(ePlunderRewardType::Bronze) &&
                 rewardType <= static_cast<std::int32_t>(ePlunderRewardType::ResearchTool) &&
                 row.RewardValue < 1)
            check.Fail(level, "RewardValue", "the reward grants nothing");
    }
    if (_levelDic.size() != static_cast<size_t>(MaxPlunderLevel))
        check.FailTable("Index", fmt::format("{} levels, but plunder levels run from 1 to {}",
                                             _levelDic.size(), MaxPlunderLevel));
    // Without the building table there is nothing to compare unlock levels with; the checks above
    // have still run.
    if (!buildings)
        return;
    for (const auto& [index, building] : buildings->GetDataDic())
    {
        // Building 1 stands in every new save.
        if (index == 1)
            continue;
        // If level 12 unlocks building 4 but that building states unlock level 15, the defect is
        // put on row 12.
        const auto found = unlockingLevel.find(index);
        if (found == unlockingLevel.end())
            check.FailTable("RewardType", fmt::format("no level reward unlocks plunder building {}", index));
        else if (found->second != building.UnlockLevel)
            check.Fail(
                found->second, "RewardValue",
                fmt::format("unlocks building {}, whose unlock level is {}", index, building.UnlockLevel));
    }
}
