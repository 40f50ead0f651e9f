/*
 * Sorts blessing rows into a fixed array of places per blessing, and answers lookups by 0-based
 * level. OnLoad rejects levels out of range and second rows for a level, while gaps stay as empty
 * places until CheckReferences reports them.
 */
#include "data/BlessTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const BlessTable::Levels* BlessTable::Item(eBlessType type) const
{
    const auto found = _blessDic.find(type);
    return found == _blessDic.end() ? nullptr : &found->second;
}

const Data::BlessData* BlessTable::Item(eBlessType type, std::int64_t level) const
{
    // Level 0 gives the row whose Level is 1, and 29 the row of level 30; 30 and negative levels
    // give null, tested before the cast to an unsigned index.
    const Levels* levels = Item(type);
    if (levels == nullptr || level < 0 || level >= static_cast<std::int64_t>(LevelCount))
        return nullptr;
    const std::optional<Data::BlessData>& row = (*levels)[static_cast<std::size_t>(level)];
    return row ? &*row : nullptr;
}

void BlessTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (const auto& [name, type] : ClientConst::BlessType())
    {
        const Levels* levels = Item(type);
        for (size_t place = 0; place < LevelCount; ++place)
        {
            if (!levels || !(*levels)[place])
                check.FailTable("Level", fmt::format("blessing {} has no level {}", name, place + 1));
        }
    }
    // Goes over the raw rows, since a report needs the row's key and BlessData does not keep it.
    for (const RawRow row : GetDataDic())
    {
        const Data::BlessData data(row);
        if (data.Exp < 1)
            check.Fail(row.Key(), "Exp",
                       fmt::format("level {} needs {} starts; at least 1", data.Level, data.Exp));
    }
}

void BlessTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Level", "BlessType", "Value", "Exp"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::BlessData data(row);
            if (data.Level < 1 || data.Level > static_cast<int64_t>(LevelCount))
                row.Fail("Level", fmt::format("level {} is outside 1 to {}", data.Level, LevelCount));
            // The range check above must come first, as this index is not checked again. The first
            // row of a blessing creates its array with all places empty.
            auto& place = _blessDic[data.BlessType][static_cast<size_t>(data.Level - 1)];
            if (place)
                row.Fail("Level", fmt::format("a second row for level {} of this blessing", data.Level));
            place = data;
        });
}
