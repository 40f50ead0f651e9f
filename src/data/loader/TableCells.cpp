/*
 * Turns an empty required list into a cell error and cuts formula values to whole 64-bit numbers.
 */
#include "data/loader/TableCells.h"

#include "data/loader/FormulaError.h"
#include "data/loader/RawRow.h"

#include <cmath>
#include <fmt/format.h>

std::vector<std::int64_t> TableCells::RequiredIndexes(const RawRow& row, std::string_view column)
{
    if (row.GetText(column).empty())
        row.Fail(column, "the list must hold at least one number (0 for no requirement)");
    return row.GetLongList(column);
}

std::int64_t TableCells::Truncate(double value)
{
    // Cuts toward zero, so -2.7 gives -2. The negated range test below also catches NaN, which
    // fails every comparison.
    const double whole = std::trunc(value);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        throw FormulaError(fmt::format("the value {} does not fit a 64-bit integer", value));
    return static_cast<std::int64_t>(whole);
}
