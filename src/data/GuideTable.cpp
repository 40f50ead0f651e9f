/*
 * Loads the guides into a map by key and later tests what they refer to. OnLoad fills the map,
 * leaving out guides whose key has no completion bit of its own, and the lookups read from it.
 * CheckReferences walks the loaded guides, so it has to run after OnLoad; it tests the hint text,
 * the script's steps and the condition values that name quests or stages.
 */
#include "data/GuideTable.h"

#include "data/QuestTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"
#include "data/loader/TableDefect.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <utility>

const Data::GuideData& GuideTable::Item(int32_t key) const
{
    const auto found = _guideDic.find(key);
    if (found == _guideDic.end())
        throw std::out_of_range(fmt::format("GuideTable has no guide {}", key));
    return found->second;
}

Data::GuideData& GuideTable::Item(int32_t key)
{
    // Runs the const lookup and takes the const off again, which the language allows because this
    // object is itself not const. A missing key throws from there.
    return const_cast<Data::GuideData&>(std::as_const(*this).Item(key));
}

void GuideTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    // Null when the quest table is not loaded; the quest test below is then skipped.
    const auto* quests = DataManager::Find<QuestTable>();
    for (const auto& [key, guide] : _guideDic)
    {
        check.Text(key, "LocalKey", guide.LocalKey);
        guide.GuideFunction.CheckReferences(check, key, "ReferenceJsonPath");
        if (guide.GuideConditionValue.size() > guide.GuideConditionType.size())
            check.Fail(key, "GuideConditionValue",
                       fmt::format("{} values for {} conditions", guide.GuideConditionValue.size(),
                                   guide.GuideConditionType.size()));
        for (size_t i = 0; i < guide.GuideConditionType.size(); ++i)
        {
            // The index stays in range because GuideData fails a row with fewer values than
            // conditions; surplus values are not reached by this loop.
            const int32_t value = guide.GuideConditionValue[i];
            switch (guide.GuideConditionType[i])
            {
            case eGuideConditionType::QuestOrder:
                if (quests && !quests->Item(value))
                    check.Fail(key, "GuideConditionValue",
                               fmt::format("quest order {} is not in QuestTable", value));
                break;
            case eGuideConditionType::StageEqual:
                check.Row(key, "GuideConditionValue", eTableName::StageTable, value, "stage");
                break;
            default:
                break;
            }
        }
    }
}

void GuideTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"GuideConditionType", "GuideConditionValue", "ReferenceJsonPath", "ActiveButtonPath",
                         "LocalKey"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            // The save keeps one bit per guide, keys below 100 in one mask and the rest in the other,
            // 64 bits each: a key past either range would read and write another guide's bit.
            const int32_t key = row.Key();
            if (!HasOwnCompletionBit(key))
            {
                // Key 70 is reported as sharing the bit of guide 6 (70 % 64), and key 170 as
                // sharing that of guide 106 (100 + 70 % 64).
                const std::string why = key < 0 ? "is negative"
                                                : fmt::format("shares a completion bit with guide {}",
                                                              key < 100 ? key % 64 : 100 + (key - 100) % 64);
                AddDefect(
                    TableDefect{_tableName, row.Line(), key, "Index",
                                fmt::format("guide key {} {}; keys run 0 to 63 and 100 to 163", key, why)});
                // Leaves out this row alone, as the return ends just the callback.
                return;
            }
            _guideDic.emplace(key, Data::GuideData(key, row));
        });
}
