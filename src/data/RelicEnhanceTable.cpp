/*
 * Loads the enhancement rows and keeps them in two forms: the rows by row key, and for each relic
 * kind an array of pointers to those rows in level order. OnLoad fills both in one pass, and a
 * row's level is simply its position in its block. CheckReferences then tests the finished table
 * for gaps that a single row cannot show.
 */
#include "data/RelicEnhanceTable.h"

#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::RelicEnhanceData* RelicEnhanceTable::Item(std::int64_t key) const
{
    const auto found = _relicEnhanceDataDic.find(key);
    return found == _relicEnhanceDataDic.end() ? nullptr : &found->second;
}

const RelicEnhanceTable::LevelArray* RelicEnhanceTable::GetTypeDatas(eRelicType type) const
{
    const auto found = _typeEnhanceDataDic.find(type);
    return found == _typeEnhanceDataDic.end() ? nullptr : &found->second;
}

const Data::RelicEnhanceData* RelicEnhanceTable::GetEnhanceData(eRelicType type, std::int64_t level) const
{
    const LevelArray* levels = GetTypeDatas(type);
    if (!levels || level < 1 || level > static_cast<std::int64_t>(Relic_Array_Row_Length))
        return nullptr;
    // Levels count from 1 and elements from 0, so level 1 reads element 0 and level 100 reads
    // element 99.
    return (*levels)[static_cast<size_t>(level - 1)];
}

void RelicEnhanceTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Type", "Name", "RelicEffectOwn", "EffectOwnKey", "RelicEnhanceCost"}))
        return;
    std::int32_t previousType = 0;
    // Null while the rows of a broken block are skipped (its first bad row was reported).
    LevelArray* current = nullptr;
    size_t slot = 0;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::RelicEnhanceData data(row);
            if (data.Type != previousType)
            {
                previousType = data.Type;
                slot = 0;
                // A change of kind opens a block. With kinds 1, 1, 2, 1 the fourth row finds kind
                // 1 already present, so its first block stays as it is and the row is refused.
                const auto [it, added] =
                    _typeEnhanceDataDic.emplace(static_cast<eRelicType>(data.Type), LevelArray{});
                current = added ? &it->second : nullptr;
                if (!added)
                    row.Fail("Type", fmt::format("the rows of relic kind {} must form one block", data.Type));
            }
            if (!current)
                return;
            if (slot >= Relic_Array_Row_Length)
            {
                // Cleared before the failure is raised, so the rest of an overlong block is
                // skipped at the check above.
                current = nullptr;
                row.Fail("Type", fmt::format("relic kind {} has more than {} levels", data.Type,
                                             Relic_Array_Row_Length));
            }
            (*current)[slot++] = &_relicEnhanceDataDic.emplace(row.Key(), std::move(data)).first->second;
        });
}

void RelicEnhanceTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (std::int32_t type = 1; type < static_cast<std::int32_t>(eRelicType::End); ++type)
    {
        const LevelArray* levels = GetTypeDatas(static_cast<eRelicType>(type));
        // Blocks fill from the front without gaps, so the last element alone tells whether all
        // levels are there; 99 rows leave it null.
        if (!levels || !levels->back())
            check.FailTable("Type",
                            fmt::format("relic kind {} needs all {} levels", type, Relic_Array_Row_Length));
    }
    for (const auto& [key, row] : _relicEnhanceDataDic)
    {
        if (row.Type < 1 || row.Type >= static_cast<std::int32_t>(eRelicType::End))
            check.Fail(key, "Type", "the relic kind must be 1 to 7");
        // The negated form also refuses NaN, for which >= is false.
        if (!(row.EnhanceCost >= 0.0))
            check.Fail(key, "RelicEnhanceCost", "an enhancement cannot cost less than nothing");
        check.Text(key, "EffectOwnKey", row.EffectOwnKey);
    }
}
