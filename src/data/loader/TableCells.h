#pragma once

#include "data/loader/FormulaCalculator.h"
#include "data/loader/FormulaError.h"
#include "data/loader/RawRow.h"

#include <concepts>
#include <cstdint>
#include <fmt/format.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Cell rules shared by several row records.
class TableCells
{
public:
    // A '|'-separated list of node numbers that must hold at least one number (0 for none); an
    // empty cell or an empty part is an error of the cell.
    static std::vector<std::int64_t> RequiredIndexes(const RawRow& row, std::string_view column);
    // The whole-number part of a formula value; FormulaError when it does not fit 64 bits.
    static std::int64_t Truncate(double value);
    // Evaluates a row's formula at each of `levels` while the row loads, on a copy so that the row's
    // cache is untouched: a formula that cannot be computed fails the row, naming the column, instead
    // of failing later in the game.
    template <std::derived_from<FormulaCalculator> Calculator>
    static void CheckFormula(const RawRow& row, std::string_view column, const Calculator& formula,
                             std::initializer_list<std::int64_t> levels);
};

template <std::derived_from<FormulaCalculator> Calculator>
void TableCells::CheckFormula(const RawRow& row, std::string_view column, const Calculator& formula,
                              std::initializer_list<std::int64_t> levels)
{
    for (const std::int64_t level : levels)
    {
        try
        {
            const Calculator probe(formula.GetFormula());
            (void)probe.GetValue(level);
        }
        catch (const FormulaError& e)
        {
            row.Fail(column, fmt::format("the formula fails at level {}: {}", level, e.what()));
        }
    }
}
