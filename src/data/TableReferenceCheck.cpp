/*
 * Gathers the defects of one table into a list that the caller owns and that may already hold
 * entries from elsewhere. The constructor notes the list's length, so DefectCount covers only what
 * was added since. The two Require methods stop at their first failure and report it through Fail,
 * which adds the table name and the row's line.
 */
#include "data/TableReferenceCheck.h"

#include "data/DataManager.h"
#include "data/FormulaError.h"
#include "data/LocalizingTable.h"

#include <fmt/format.h>

TableReferenceCheck::TableReferenceCheck(const TableBase& table, std::vector<TableDefect>& defects)
    : _table(table), _defects(defects), _firstDefect(defects.size())
{
}

void TableReferenceCheck::Fail(std::int64_t rowKey, std::string_view column, std::string message)
{
    // The line stays 0 when the table has no row with this key.
    TableDefect defect{_table.GetTableName(), 0, static_cast<std::int32_t>(rowKey), std::string(column),
                       std::move(message)};
    if (const auto row = _table.GetDataDic().Find(static_cast<std::int32_t>(rowKey)))
        defect.line = row->Line();
    _defects.push_back(std::move(defect));
}

void TableReferenceCheck::FailTable(std::string_view column, std::string message)
{
    _defects.push_back(
        TableDefect{_table.GetTableName(), 0, std::nullopt, std::string(column), std::move(message)});
}

void TableReferenceCheck::RequireText(std::int64_t rowKey, std::string_view column, std::int32_t key)
{
    const LocalizingTable* texts = DataManager::Find<LocalizingTable>();
    if (!texts)
    {
        Fail(rowKey, column,
             fmt::format("localisation key {} cannot be checked: no localisation table", key));
        return;
    }
    // This return also protects the loop below, which dereferences the result of Item without
    // testing it.
    if (!texts->Item(key, eLanguage::English))
    {
        Fail(rowKey, column, fmt::format("localisation key {} has no text", key));
        return;
    }
    for (const eLanguage language :
         {eLanguage::Korean, eLanguage::English, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        if (texts->Item(key, language)->empty())
        {
            Fail(rowKey, column,
                 fmt::format("localisation key {} has no text in language {}", key,
                             static_cast<int>(language)));
            return;
        }
    }
}

void TableReferenceCheck::RequireFormula(std::int64_t rowKey, std::string_view column, std::int64_t first,
                                         std::int64_t last, const std::function<void(std::int64_t)>& compute)
{
    // Both ends are included, so 0 to 3 means four calls, and a range with first above last makes
    // none. Only FormulaError becomes a defect; any other exception passes through to the caller.
    for (std::int64_t level = first; level <= last; ++level)
    {
        try
        {
            compute(level);
        }
        catch (const FormulaError& e)
        {
            Fail(rowKey, column, fmt::format("the formula fails at level {}: {}", level, e.what()));
            return;
        }
    }
}
