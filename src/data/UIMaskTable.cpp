#include "data/UIMaskTable.h"

#include "data/loader/ReferenceCheck.h"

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
    ReferenceCheck check(*this, defects);
    for (const int64_t index : NamedRows)
    {
        if (!Item(index))
            check.FailTable({}, fmt::format("no row {}, which a screen highlights", index));
    }
    for (const auto& [index, mask] : _maskDic)
    {
        if (mask.MaskPath.empty())
            check.Fail(index, "MaskPath", "no element to highlight");
        if (!(mask.ScaleFactor > 0))
            check.Fail(index, "ScaleFactor",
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
