/*
 * Loads the content modes keyed by mode rather than by row key, then checks what they point to and
 * compute. Loading fails a row whose mode is already taken. The reference check runs over the
 * stored rows and collects defects, and it needs the monster table to be loaded as well.
 */
#include "data/ContentsTable.h"

#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>

const Data::ContentsData* ContentsTable::Item(eContentsType type) const
{
    const auto found = _contentsDataDic.find(type);
    return found == _contentsDataDic.end() ? nullptr : &found->second;
}

void ContentsTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow(
        [this](const RawRow& row)
        {
            Data::ContentsData contents(row.Key(), row);
            // Rows with different keys can still name the same mode, and the map holds one row for
            // each mode, so the second is refused.
            if (_contentsDataDic.contains(contents.ContentsType))
                row.Fail("ContentsType",
                         fmt::format("a second row of mode {}", static_cast<int32_t>(contents.ContentsType)));
            _contentsDataDic.emplace(contents.ContentsType, std::move(contents));
        });
}

void ContentsTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [type, contents] : _contentsDataDic)
    {
        // Defects are reported under the row key, not under the mode that keys the map.
        const int64_t row = contents.Index;
        for (const int32_t monster : contents.MonsterIndexArr)
            check.Row(row, "MonsterIndex", eTableName::MonsterTable, monster, "monster");
        check.Text(row, "NameKey", contents.NameKey);
        // One level further than the scales, since the blended reward also reads level + 1: at
        // level 100 it needs level 101.
        check.Formula(row, "Reward", 1, CheckedLevels + 1, contents._rewardFormula);
        check.Formula(row, "HPScale", 1, CheckedLevels, contents._hpScaleFormula);
        check.Formula(row, "AttackDamageScale", 1, CheckedLevels, contents._attackDamageScaleFormula);
        if (contents.TimeLimit <= 0.0f)
            check.Fail(row, "TimeLimit", "a run needs a time limit above 0 s");
    }
}
