/*
 * Gives typed access to one row of a RawTable. A getter goes from column name to column index to
 * cell text, then hands the text to a Culture parser and turns an empty result into a TableError
 * through Fail. The row holds only a table pointer and an index, so it and the text views it
 * returns depend on the table staying alive and unchanged. The list getters share SplitList and
 * ParseList, which apply the same rule to each item.
 */
#include "data/loader/RawRow.h"

#include "core/Culture.h"
#include "data/loader/RawTable.h"
#include "data/loader/TableError.h"
#include "engine/QuotedText.h"

#include <cmath>
#include <fmt/format.h>

namespace
{

// A real of a list: NaN and the infinities (also those of an overflowing number) are refused.
std::optional<float> ParseFiniteFloat(std::string_view text)
{
    // An infinite or NaN result is turned into no value, so ParseList reports it like unreadable
    // text.
    const auto value = Culture::ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// One bad item fails the whole cell, so a caller never gets a partial list. The parser is a
// parameter, which lets the integer and real lists share the splitting and the error text.
template <typename T, typename Parse>
std::vector<T> ParseList(const RawRow& row, std::string_view column, Parse parse, std::string_view kind)
{
    std::vector<T> values;
    for (const std::string_view part : row.GetTextList(column))
    {
        const auto value = parse(part);
        if (!value)
            row.Fail(column, fmt::format("list item \"{}\" is not {}", engine::QuotedText::Of(part), kind));
        values.push_back(*value);
    }
    return values;
}

} // namespace

int32_t RawRow::Key() const
{
    return _table->_rows[_index].key;
}

uint32_t RawRow::Line() const
{
    return _table->_rows[_index].line;
}

// Cells of all rows lie in one array, header-count cells per row: with 3 columns the third stored
// row starts at 6, and its column 1 is cell 7. The position is not checked, so it must be below
// the column count.
std::string_view RawRow::Cell(size_t column) const
{
    return _table->_cells[_table->_rows[_index].firstCell + column];
}

std::optional<std::string_view> RawRow::FindCell(std::string_view column) const
{
    const auto index = _table->FindColumn(column);
    if (!index)
        return std::nullopt;
    return Cell(*index);
}

std::string_view RawRow::GetText(std::string_view column) const
{
    const auto cell = FindCell(column);
    // Fail throws, so the dereference below is reached only for an existing column. The typed
    // getters rely on the same pattern after parsing.
    if (!cell)
        Fail(column, "the table has no such column");
    return *cell;
}

int32_t RawRow::GetInt(std::string_view column) const
{
    const std::string_view cell = GetText(column);
    const auto value = Culture::ParseInt(cell);
    if (!value)
        Fail(column, fmt::format("\"{}\" is not a 32-bit integer", engine::QuotedText::Of(cell)));
    return *value;
}

int64_t RawRow::GetLong(std::string_view column) const
{
    const std::string_view cell = GetText(column);
    const auto value = Culture::ParseLong(cell);
    if (!value)
        Fail(column, fmt::format("\"{}\" is not a 64-bit integer", engine::QuotedText::Of(cell)));
    return *value;
}

float RawRow::GetFloat(std::string_view column) const
{
    const std::string_view cell = GetText(column);
    const auto value = Culture::ParseFloat(cell);
    if (!value)
        Fail(column, fmt::format("\"{}\" is not a number", engine::QuotedText::Of(cell)));
    // Parsing can succeed with an infinity or NaN, so this is a separate test with its own
    // message.
    if (!std::isfinite(*value))
        Fail(column, fmt::format("\"{}\" is not a finite number in the range of a 32-bit real",
                                 engine::QuotedText::Of(cell)));
    return *value;
}

double RawRow::GetDouble(std::string_view column) const
{
    const std::string_view cell = GetText(column);
    const auto value = Culture::ParseDouble(cell);
    if (!value)
        Fail(column, fmt::format("\"{}\" is not a number", engine::QuotedText::Of(cell)));
    if (!std::isfinite(*value))
        Fail(column, fmt::format("\"{}\" is not a finite number", engine::QuotedText::Of(cell)));
    return *value;
}

int32_t RawRow::GetInt(std::string_view column, int32_t min, int32_t max) const
{
    // The unbounded overload has already refused text that is no integer; only the limits remain
    // to be tested.
    const int32_t value = GetInt(column);
    if (value < min || value > max)
        Fail(column, fmt::format("{} is outside the range {} to {}", value, min, max));
    return value;
}

double RawRow::GetDouble(std::string_view column, double min, double max) const
{
    const double value = GetDouble(column);
    // NaN would slip through both comparisons, but GetDouble above has already refused it.
    if (value < min || value > max)
        Fail(column, fmt::format("{} is outside the range {} to {}", value, min, max));
    return value;
}

bool RawRow::GetBool(std::string_view column) const
{
    const std::string_view cell = GetText(column);
    const auto value = Culture::ParseBool(cell);
    if (!value)
        Fail(column, fmt::format("\"{}\" is neither True nor False", engine::QuotedText::Of(cell)));
    return *value;
}

DateTime RawRow::GetDate(std::string_view column) const
{
    const std::string_view cell = GetText(column);
    const auto value = Culture::ParseDateTime(cell);
    if (!value)
        Fail(column, fmt::format("\"{}\" is not a date", engine::QuotedText::Of(cell)));
    return *value;
}

std::vector<std::string_view> RawRow::GetTextList(std::string_view column) const
{
    // The parts are views into the table's text, not copies.
    return SplitList(GetText(column));
}

std::vector<int32_t> RawRow::GetIntList(std::string_view column) const
{
    return ParseList<int32_t>(*this, column, Culture::ParseInt, "a 32-bit integer");
}

std::vector<int64_t> RawRow::GetLongList(std::string_view column) const
{
    return ParseList<int64_t>(*this, column, Culture::ParseLong, "a 64-bit integer");
}

std::vector<float> RawRow::GetFloatList(std::string_view column) const
{
    return ParseList<float>(*this, column, ParseFiniteFloat, "a number");
}

void RawRow::Fail(std::string_view column, std::string message) const
{
    // Line and key come from the row itself, so a builder supplies only the column and the reason.
    // The exception ends the building of this row.
    throw TableError(
        TableDefect{_table->GetTableName(), Line(), Key(), std::string(column), std::move(message)});
}

std::vector<std::string_view> RawRow::SplitList(std::string_view cell)
{
    std::vector<std::string_view> parts;
    // Without this exit an empty cell would give a list of one empty item.
    if (cell.empty())
        return parts;
    size_t start = 0;
    while (true)
    {
        const size_t bar = cell.find('|', start);
        if (bar == std::string_view::npos)
        {
            // The rest after the last bar is added even when it is empty: "1|2|" gives "1", "2"
            // and "", and "1||3" has an empty middle item.
            parts.push_back(cell.substr(start));
            return parts;
        }
        parts.push_back(cell.substr(start, bar - start));
        start = bar + 1;
    }
}
