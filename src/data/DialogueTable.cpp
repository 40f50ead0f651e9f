/*
 * Loads the dialogue rows into a map by row key, hands them out by that key and reports name and
 * text keys that do not resolve.
 */
#include "data/DialogueTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>

const Data::DialogueData& DialogueTable::Item(int32_t index) const
{
    const auto found = _dialogueDic.find(index);
    if (found == _dialogueDic.end())
        throw std::out_of_range(fmt::format("DialogueTable has no row {}", index));
    return found->second;
}

void DialogueTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (const auto& [index, line] : _dialogueDic)
    {
        check.Text(index, "NameKey", line.NameKey);
        check.Text(index, "TextKey", line.TextKey);
    }
}

void DialogueTable::OnLoad()
{
    LoadData(_tableName);
    // Without the full set of columns no row is read, so the constructor never meets a missing
    // one.
    if (!RequireColumns(
            {"ImagePath", "ImageCoord", "NameKey", "TextKey", "BackgroundPath", "BackgroundColor"}))
        return;
    ForEachRow([&](const RawRow& row)
               { _dialogueDic.emplace(row.Key(), Data::DialogueData(row.Key(), row)); });
}
