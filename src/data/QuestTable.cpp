#include "data/QuestTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

namespace
{

// What clearing a main quest pays; any other kind advances the line without a reward.
constexpr eAssetType PaidKinds[] = {eAssetType::Gem, eAssetType::BossRushKey, eAssetType::GoldDungeonKey,
                                    eAssetType::SBDKey, eAssetType::TownOffenseKey};

} // namespace

const Data::QuestData* QuestTable::Item(int64_t order) const
{
    const auto found = _questDic.find(order);
    return found == _questDic.end() ? nullptr : &found->second;
}

void QuestTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    int64_t expected = 1;
    for (const auto& [order, quest] : _questDic)
    {
        const int32_t key = _rowByOrder.at(order);
        if (order != expected)
            check.Fail(key, "QuestOrder",
                       fmt::format("order {} follows order {}; the line ends at the first gap", order,
                                   expected - 1));
        expected = order + 1;
        check.Text(key, "QuestInfoKey", quest.QuestInfoKey);
        check.PaidKind(key, "RewardType", quest.RewardType, PaidKinds, "clearing a main quest");
        if (quest.ConditionAmount < 1)
            check.Fail(key, "Value", fmt::format("the quest asks for {}; at least 1", quest.ConditionAmount));
    }
}

void QuestTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"QuestOrder", "QuestType", "Value", "RewardType", "Reward", "QuestInfoKey"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::QuestData quest(row);
            if (!_rowByOrder.emplace(quest.Order, row.Key()).second)
                row.Fail("QuestOrder", fmt::format("a second quest with the order {}", quest.Order));
            _questDic.emplace(quest.Order, quest);
        });
}
