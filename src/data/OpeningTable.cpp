/*
 * Loads the opening steps, hands them out by row number and checks that the story can reach its
 * end. Unlike a lookup returning null, Item throws on a missing row, so code that is unsure asks
 * Contains first.
 */
#include "data/OpeningTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

const Data::OpeningData& OpeningTable::Item(int32_t index) const
{
    const auto found = _openingDic.find(index);
    if (found == _openingDic.end())
        throw std::out_of_range(fmt::format("OpeningTable has no row {}", index));
    return found->second;
}

Data::OpeningData& OpeningTable::Item(int32_t index)
{
    // std::as_const picks the const overload; without it this function would call itself forever.
    return const_cast<Data::OpeningData&>(std::as_const(*this).Item(index));
}

void OpeningTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (const auto& [index, row] : _openingDic)
    {
        row.GuideFunction.CheckReferences(check, index, "ReferenceJsonPath");
        if (row.NextTimelineKey < 0)
            check.Fail(index, "NextTimelineKey",
                       fmt::format("timeline {} does not exist", row.NextTimelineKey));
    }
    // The opening runs row 1, 2, 3, ... whatever the timeline keys are, and only a key of 0 ends it.
    int32_t index = 1;
    // Contains comes first because Item throws on a missing row. Timeline keys 5, 7, 0 stop at row
    // 3 and pass; keys 5, 7 with no row 3 fail at row 3, and an empty table fails at row 1.
    while (Contains(index) && Item(index).NextTimelineKey != 0)
        ++index;
    if (!Contains(index))
        check.FailTable(
            "NextTimelineKey",
            fmt::format("the opening runs out at row {} before a row with timeline key 0", index));
}

void OpeningTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"ReferenceJsonPath", "NextTimelineKey"}))
        return;
    ForEachRow([&](const RawRow& row) { _openingDic.emplace(row.Key(), Data::OpeningData(row.Key(), row)); });
}
