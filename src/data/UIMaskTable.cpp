#include "data/UIMaskTable.h"

#include "data/EventReferenceCheck.h"

#include <fmt/format.h>

namespace
{

// Rows that screens name: the second skill and partner slot guides, and the store cards that the
// bless, library, battle-content and defeat shortcuts highlight.
constexpr int64_t NamedRows[] = {58, 59, 74, 75, 76, 77, 78, 79, 80, 81, 82};

} // namespace

const Data::UIMaskData* UIMaskTable::Item(int64_t index) const
{
    const auto found = _maskDic.find(index);
    return found == _maskDic.end() ? nullptr : &found->second;
}

void UIMaskTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    EventReferenceCheck check(GetDataDic(), defects);
    for (const int64_t index : NamedRows)
    {
        if (!Item(index))
            defects.push_back(TableDefect{
                _tableName, 0, std::nullopt, {}, fmt::format("no row {}, which a screen highlights", index)});
    }
    for (const auto& [index, mask] : _maskDic)
    {
        const auto key = static_cast<int32_t>(index);
        if (mask.MaskPath.empty())
            check.Fail(key, "MaskPath", "no element to highlight");
        if (!(mask.ScaleFactor > 0))
            check.Fail(key, "ScaleFactor",
                       fmt::format("the hole's scale {} is not positive", mask.ScaleFactor));
    }
}

void UIMaskTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"MaskPath", "ScaleFactor"}))
        return;
    ForEachRow([&](const RawRow& row) { _maskDic.emplace(row.Key(), Data::UIMaskData(row.Key(), row)); });
}
