#pragma once

#include "data/DataManager.h"
#include "data/TableDefect.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

class FormulaCalculator;

// The data check's look-ups from one table's rows into the others: each failed look-up becomes a
// defect naming this table, the row and the column. A look-up into a table that is not loaded (no
// class yet, or failed and reported already) is skipped.
class ReferenceCheck
{
public:
    ReferenceCheck(std::string_view table, std::vector<TableDefect>& defects);

    void Fail(int64_t row, std::string_view column, std::string message);

    // A localisation key with a text in each of the five languages; 0 passes when `zeroIsSilence`.
    void Text(int64_t row, std::string_view column, int32_t key, bool zeroIsSilence = false);
    void Texts(int64_t row, std::string_view column, const std::vector<int32_t>& keys,
               bool zeroIsSilence = false);
    // A localisation key that a client constant names (`constant` names it in the report).
    void ConstantText(std::string_view constant, int32_t key);
    // A row of the effect table.
    void Effect(int64_t row, std::string_view column, int32_t index);
    // A row of the sound table.
    void Sound(int64_t row, std::string_view column, int32_t index);
    // A row of another table, looked up with its indexer (`what` names it in the message).
    template <typename Table, typename Key>
    void Row(int64_t row, std::string_view column, Key key, std::string_view what);
    // A row key of a table known by name only (its class may come from elsewhere).
    void TableRow(eTableName table, int64_t row, std::string_view column, int32_t key, std::string_view what);
    // A formula that computes a finite value at every level of [first, last].
    template <typename Calculator>
    void Formula(int64_t row, std::string_view column, const Calculator& formula, int64_t first,
                 int64_t last);

private:
    // What is wrong with a localisation key; empty when it has its five texts (or no table is loaded).
    static std::string TextProblem(int32_t key);

    std::string _table;
    std::vector<TableDefect>& _defects;
};

template <typename Table, typename Key>
void ReferenceCheck::Row(int64_t row, std::string_view column, Key key, std::string_view what)
{
    const Table* table = DataManager::Find<Table>();
    if (table && !table->Item(key))
        Fail(row, column,
             std::string(what) + " " + std::to_string(static_cast<int64_t>(key)) + " does not exist");
}

template <typename Calculator>
void ReferenceCheck::Formula(int64_t row, std::string_view column, const Calculator& formula, int64_t first,
                             int64_t last)
{
    // A copy of its own, so that the row's cache is left as the game last used it.
    const Calculator probe(formula.GetFormula());
    for (int64_t level = first; level <= last; ++level)
    {
        try
        {
            probe.GetValue(level);
        }
        catch (const std::exception& e)
        {
            Fail(row, column, e.what());
            return;
        }
    }
}
