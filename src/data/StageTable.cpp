#include "data/StageTable.h"

#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <unordered_set>

const Data::StageData* StageTable::Item(int64_t index) const
{
    const auto found = _stageDataDic.find(index);
    return found == _stageDataDic.end() ? nullptr : &found->second;
}

int64_t StageTable::StageNumber(int64_t index, eStageType type)
{
    switch (type)
    {
    case eStageType::Boss:
        return index - BossIndexBase;
    case eStageType::Loop:
        return index - LoopIndexBase;
    case eStageType::Race:
        break;
    }
    return index;
}

void StageTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow([this](const RawRow& row) { _stageDataDic.emplace(row.Key(), row); });
}

void StageTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    if (!Item(FirstStageIndex))
        check.Fail(FirstStageIndex, "", "the first stage, where a new player starts, does not exist");
    for (const auto& [index, stage] : _stageDataDic)
    {
        if (stage.MonsterIndexArr.empty())
            check.Fail(index, "MonsterIndex", "a stage spawns at least one kind of monster");
        for (const int64_t monster : stage.MonsterIndexArr)
            check.Row(index, "MonsterIndex", eTableName::MonsterTable, monster, "monster");
        if (stage.SpawnCount < 1 || stage.SpawnCount > Data::StageData::MaxSpawnCount)
            check.Fail(index, "MonsterCount",
                       fmt::format("{} monsters per group; at least 1 and at most {}", stage.SpawnCount,
                                   Data::StageData::MaxSpawnCount));
        check.Text(index, "PrefixNameKey", stage.PrefixNameKey);
        check.Text(index, "BackGroundLocalKey", stage.BackGroundLocalKey);
        check.Row(index, "IdleRewardKey", eTableName::IdleRewardTable, stage.IdleRewardKey, "idle reward");
        CheckChain(index, stage, check);
    }
    // Every stage can be reached from the first one.
    std::unordered_set<int64_t> reached;
    std::vector<int64_t> open{FirstStageIndex};
    while (!open.empty())
    {
        const int64_t index = open.back();
        open.pop_back();
        const Data::StageData* stage = Item(index);
        if (!stage || !reached.insert(index).second)
            continue;
        open.push_back(stage->SuccessIndex);
        open.push_back(stage->FailedIndex);
    }
    for (const auto& [index, stage] : _stageDataDic)
    {
        if (!reached.contains(index))
            check.Fail(index, "", "no chain of wins and losses leads here from the first stage");
    }
}

void StageTable::CheckChain(int64_t index, const Data::StageData& stage, ReferenceCheck& check) const
{
    const Data::StageData* success = Item(stage.SuccessIndex);
    const Data::StageData* failed = Item(stage.FailedIndex);
    if (!success)
        check.Fail(index, "SuccessIndex", fmt::format("stage {} does not exist", stage.SuccessIndex));
    if (!failed)
        check.Fail(index, "FailedIndex", fmt::format("stage {} does not exist", stage.FailedIndex));
    const bool indexFitsKind = stage.StageType == eStageType::Race ? index > 0 && index < BossIndexBase
                               : stage.StageType == eStageType::Boss
                                   ? index > BossIndexBase && index < LoopIndexBase
                                   : index > LoopIndexBase;
    if (!indexFitsKind)
        check.Fail(index, "StageType",
                   "the index does not fit the stage's kind (race below 1000, boss 1001 to 9999, "
                   "loop above 10000)");
    if (stage.StageType == eStageType::Race && success && success->StageType == eStageType::Boss &&
        stage.SuccessIndex != BossIndexBase + index)
        check.Fail(index, "SuccessIndex",
                   fmt::format("a race stage leads to boss {} only as that chapter's last "
                               "stage {}",
                               stage.SuccessIndex, stage.SuccessIndex - BossIndexBase));
    if (stage.StageType != eStageType::Boss)
        return;
    const int64_t lastRace = index - BossIndexBase;
    if (lastRace % RaceStagesPerChapter != 0)
        check.Fail(index, "", "a boss stage is 1000 plus the number of its chapter's tenth race stage");
    const Data::StageData* last = Item(lastRace);
    if (!last || last->SuccessIndex != index)
        check.Fail(index, "", fmt::format("race stage {} does not lead to this boss", lastRace));
    if (success && (success->StageType != eStageType::Race || stage.SuccessIndex != lastRace + 1))
        check.Fail(index, "SuccessIndex",
                   fmt::format("a boss leads to the next chapter's first race stage {}", lastRace + 1));
    if (failed && (failed->StageType != eStageType::Loop || failed->SuccessIndex != index))
        check.Fail(index, "FailedIndex",
                   "a boss sends a loss to a loop stage whose win challenges the boss again");
    if (stage.ChapterClearReward < 0)
        check.Fail(index, "ChapterClearReward", "a negative number of gems");
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    if (monsters && !stage.MonsterIndexArr.empty())
    {
        const Data::MonsterData* boss = monsters->Item(stage.MonsterIndexArr[0]);
        if (boss && !boss->IsBoss)
            check.Fail(
                index, "MonsterIndex",
                fmt::format("monster {} fights the boss stage but is no boss", stage.MonsterIndexArr[0]));
    }
}
