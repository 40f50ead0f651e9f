/*
 * Loads the stages by row key and works on the links between them. UnlockProblems follows wins
 * only, from FirstStageIndex, to test that an unlock can be reached and that its text names the
 * right stage. CheckReferences looks at each stage alone, hands it to CheckChain for the links of
 * its chapter, then follows wins and losses together to find stages cut off from the start.
 */
#include "data/StageTable.h"

#include "data/LocalizingManager.h"
#include "data/LocalizingTable.h"
#include "data/MonsterTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <algorithm>
#include <fmt/format.h>
#include <unordered_set>

const Data::StageData* StageTable::Item(int64_t index) const
{
    const auto found = _stageDataDic.find(index);
    return found == _stageDataDic.end() ? nullptr : &found->second;
}

int64_t StageTable::StageNumber(int64_t index, eStageType type)
{
    // Boss index 1010 gives 10 and loop index 10007 gives 7. Only `type` decides what is taken
    // off; the index itself is not tested against it.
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

std::string StageTable::ShownName(const Data::StageData& stage)
{
    const std::string difficulty = LocalizingManager::GetLocalizing(stage.PrefixNameKey);
    return difficulty.empty() || stage.SuffixName.empty() ? difficulty + stage.SuffixName
                                                          : difficulty + " " + stage.SuffixName;
}

namespace
{
// Whether `text` holds `name` whole: "1-1" is not named by "stage 1-10".
bool NamesWhole(const std::string& text, const std::string& name)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // A hit inside a longer number is passed over and the search resumes one character on: for
    // "1-1" in "11-1 or 1-1" the first hit follows a digit and is refused, the second stands whole
    // and returns true.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
    {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isDigit(text[at - 1])) && (end == text.size() || !isDigit(text[end])))
            return true;
    }
    return false;
}
} // namespace

std::vector<std::string> StageTable::UnlockProblems(std::span<const int64_t> thresholds,
                                                    const engine::OrderedMap<int, int>& keys) const
{
    // The furthest stage number a player reaches by winning on from the first stage.
    int64_t furthest = 0;
    // A win chain may loop back; the failed insert of an index already met then ends the walk.
    // Race 10, boss 1010 and race 11 count as 10, 10 and 11, so `furthest` compares stage numbers,
    // not indexes.
    std::unordered_set<int64_t> met;
    for (int64_t index = FirstStageIndex; met.insert(index).second;)
    {
        const Data::StageData* stage = Item(index);
        if (!stage)
            break;
        furthest = std::max(furthest, StageNumber(index, stage->StageType));
        index = stage->SuccessIndex;
    }
    std::vector<std::string> problems;
    const auto* texts = DataManager::Find<LocalizingTable>();
    for (const auto& [slot, key] : keys)
    {
        // The sign is tested first, because a negative slot cast to std::size_t would become a
        // huge index.
        if (slot < 0 || static_cast<std::size_t>(slot) >= thresholds.size())
        {
            problems.push_back(fmt::format("slot {} has no stage it opens after", slot));
            continue;
        }
        const int64_t after = thresholds[static_cast<std::size_t>(slot)];
        // An unlock needs a stage beyond its threshold: with `after` 10 the walk must reach 11,
        // and 10 itself is too little. There is no continue here, so a slot can get this message
        // and those below.
        if (furthest <= after)
            problems.push_back(fmt::format("slot {} opens past stage {}, but winning on from the first "
                                           "stage reaches stage {} at most",
                                           slot, after, furthest));
        // The threshold serves as an index unchanged, since a race stage's index is its number.
        const Data::StageData* named = Item(after);
        if (!named)
        {
            problems.push_back(
                fmt::format("slot {} opens after stage {}, which does not exist", slot, after));
            continue;
        }
        for (const eLanguage language :
             {eLanguage::Korean, eLanguage::English, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
        {
            // Without the text table, or a text in this language, there is nothing to compare and
            // no problem is added.
            const std::string* text = texts ? texts->Item(key, language) : nullptr;
            if (text && !NamesWhole(*text, named->SuffixName))
                problems.push_back(fmt::format("slot {} opens after stage {}, but its text {} (language {}) "
                                               "does not name it: \"{}\"",
                                               slot, named->SuffixName, key, static_cast<int>(language),
                                               *text));
        }
    }
    return problems;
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
    // A depth-first walk over both links. Only a first visit adds more indexes, so cycles such as
    // boss, loop, boss come to an end; an index without a row is dropped, as the checks above have
    // reported it.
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

// Holds one stage's links to the chapter pattern: race 10 wins to boss 1010, which wins to race 11
// and loses to a loop stage that wins back to 1010. What follows the early return is for bosses
// only.
void StageTable::CheckChain(int64_t index, const Data::StageData& stage, ReferenceCheck& check) const
{
    // Null for a missing stage, which is reported just below; later checks test the pointer first
    // and so stay silent about the same broken link.
    const Data::StageData* success = Item(stage.SuccessIndex);
    const Data::StageData* failed = Item(stage.FailedIndex);
    if (!success)
        check.Fail(index, "SuccessIndex", fmt::format("stage {} does not exist", stage.SuccessIndex));
    if (!failed)
        check.Fail(index, "FailedIndex", fmt::format("stage {} does not exist", stage.FailedIndex));
    // The bounds are strict, so 1000 and 10000 themselves fit no kind.
    const bool indexFitsKind = stage.StageType == eStageType::Race ? index > 0 && index < BossIndexBase
                               : stage.StageType == eStageType::Boss
                                   ? index > BossIndexBase && index < LoopIndexBase
                                   : index > LoopIndexBase;
    if (!indexFitsKind)
        check.Fail(index, "StageType",
                   "the index does not fit the stage's kind (race below 1000, boss 1001 to 9999, "
                   "loop above 10000)");
    // Race 10 to boss 1010 passes, as 1000 + 10 is 1010; race 9 to boss 1010 is reported, with 10
    // named as the stage that may lead there.
    if (stage.StageType == eStageType::Race && success && success->StageType == eStageType::Boss &&
        stage.SuccessIndex != BossIndexBase + index)
        check.Fail(index, "SuccessIndex",
                   fmt::format("a race stage leads to boss {} only as that chapter's last "
                               "stage {}",
                               stage.SuccessIndex, stage.SuccessIndex - BossIndexBase));
    if (stage.StageType != eStageType::Boss)
        return;
    // For boss 1020 this is 20, a multiple of 10; stage 20 must win to this boss, and the boss to
    // stage 21.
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
        // Only the first monster of the list has to be a boss; an unknown one is left to the row
        // check in CheckReferences.
        const Data::MonsterData* boss = monsters->Item(stage.MonsterIndexArr[0]);
        if (boss && !boss->IsBoss)
            check.Fail(
                index, "MonsterIndex",
                fmt::format("monster {} fights the boss stage but is no boss", stage.MonsterIndexArr[0]));
    }
}
