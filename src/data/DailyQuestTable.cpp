/*
 * Keeps the daily quests in file order and finds them by number or by text. The text map holds
 * only the number, so a text lookup takes two steps and ends in the number lookup of the same
 * constness. Loading fills both maps together, and the reference check then replays the walk of
 * the daily draw to find a point with nothing to draw.
 */
#include "data/DailyQuestTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

namespace
{

// What the daily quest claim pays; any other kind grants nothing.
constexpr eAssetType PaidKinds[] = {
    eAssetType::Coin,           eAssetType::Gem,
    eAssetType::TraitPoint,     eAssetType::SchoolCredit,
    eAssetType::TreasureBronze, eAssetType::TreasureSilver,
    eAssetType::TreasureGold,   eAssetType::BossRushKey,
    eAssetType::GoldDungeonKey, eAssetType::SBDKey,
    eAssetType::TownOffenseKey,
};

} // namespace

const Data::DailyQuestData* DailyQuestTable::Item(int64_t index) const
{
    const auto found = _questDic.find(index);
    return found == _questDic.end() ? nullptr : &found->second;
}

Data::DailyQuestData* DailyQuestTable::Item(int64_t index)
{
    const auto found = _questDic.find(index);
    return found == _questDic.end() ? nullptr : &found->second;
}

const Data::DailyQuestData* DailyQuestTable::Item(std::string_view index) const
{
    // The map is keyed by std::string, so the view is copied for the search. The match is on exact
    // text: "07" does not find quest 7, whose text is "7".
    const auto found = _indexByText.find(std::string(index));
    return found == _indexByText.end() ? nullptr : Item(found->second);
}

Data::DailyQuestData* DailyQuestTable::Item(std::string_view index)
{
    const auto found = _indexByText.find(std::string(index));
    return found == _indexByText.end() ? nullptr : Item(found->second);
}

void DailyQuestTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    // The draw walks the rows in file order and draws from the rows gathered so far each time an
    // index reaches the next multiple of ten, so an empty gathering would have nothing to draw.
    int64_t boundary = 10;
    size_t gathered = 0;
    for (const auto& [index, quest] : _questDic)
    {
        // The boundary moves one step for each row that reaches it, whatever the gap: after index
        // 5, index 25 raises it only from 10 to 20, and a following 26 raises it to 30.
        if (index >= boundary)
        {
            // Each row counts itself below, so the count can be 0 here only on the first row: a
            // file that opens at index 10 fails, while 9 followed by 10 passes.
            if (gathered == 0)
                check.Fail(index, {},
                           fmt::format("the daily draw reaches index {} with no quest gathered below {}",
                                       index, boundary));
            gathered = 0;
            boundary += 10;
        }
        // Counted after the reset, so the row that crosses a boundary belongs to the new
        // gathering.
        ++gathered;
        check.Text(index, "QuestInfoKey", quest.QuestInfoKey);
        check.PaidKind(index, "RewardType", quest.RewardType, PaidKinds, "the daily quest claim");
        if (quest.ConditionAmount < 1)
            check.Fail(index, "Value",
                       fmt::format("the quest asks for {}; at least 1", quest.ConditionAmount));
    }
    // The loop has no row to report on in an empty table, so that case gets a defect of its own.
    if (_questDic.empty())
        check.FailTable({}, "no daily quest to draw");
}

void DailyQuestTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"QuestType", "Value", "RewardType", "Reward", "QuestInfoKey", "IsBonus"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::DailyQuestData quest(row.Key(), row);
            // The insert doubles as the duplicate test. It has to come before the move below,
            // which takes the text out of quest.
            if (!_indexByText.emplace(quest.IndexToString, quest.Index).second)
                row.Fail({},
                         fmt::format("a second daily quest with the index text \"{}\"", quest.IndexToString));
            _questDic.emplace(quest.Index, std::move(quest));
        });
}
