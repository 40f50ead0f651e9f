/*
 * Splits a table text into header columns and rows, and indexes both for lookup. Parse takes over
 * the text, reads the header, then handles each line in turn: rewrite quoted runs, split at
 * commas, read the key, check the cell count, store. A bad row is reported and skipped so that one
 * pass collects the defects of the whole table, while an oversized table ends the pass early.
 * Columns, cells and column index are views into _text or _rewrittenLines, so those strings must
 * not change while the views are in use.
 */
#include "data/loader/RawTable.h"

#include "core/Culture.h"
#include "data/loader/TableDefect.h"
#include "engine/QuotedText.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The search resumes behind the inserted text, so the replacement is not scanned again. The text
// to replace must not be empty, since an empty match is found at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos)
    {
        text.replace(pos, what.size(), with);
        pos += with.size();
    }
}

// Appends the pieces of `line` between commas (empty pieces kept).
void SplitCells(std::string_view line, std::vector<std::string_view>& out)
{
    size_t start = 0;
    while (true)
    {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos)
        {
            out.push_back(line.substr(start));
            return;
        }
        out.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// A cell as a message shows it: without the carried line feed, escaped and cut short.
std::string Shown(std::string_view cell)
{
    while (!cell.empty() && (cell.front() == '\n' || cell.front() == ' '))
        cell.remove_prefix(1);
    return engine::QuotedText::Of(cell);
}

} // namespace

// For example, 5,"a,b",7 becomes 5,aP!0b,7, which then splits into three cells instead of four.
std::string RawTable::RewriteQuotedRuns(std::string_view line)
{
    // Runs are found in the line as read: a quote, the shortest stretch without a line feed, the next
    // quote. Each run's text is then replaced wherever it occurs, run after run.
    std::vector<std::string_view> runs;
    size_t pos = 0;
    while ((pos = line.find('"', pos)) != std::string_view::npos)
    {
        size_t end = pos + 1;
        while (end < line.size() && line[end] != '"' && line[end] != '\n')
            ++end;
        if (end < line.size() && line[end] == '"')
        {
            runs.push_back(line.substr(pos, end - pos + 1));
            pos = end + 1;
        }
        else
        {
            // A quote with no partner before a line feed or the end stays in the text; the search
            // moves on by one character.
            ++pos;
        }
    }
    std::string out(line);
    for (const std::string_view run : runs)
    {
        std::string replacement;
        replacement.reserve(run.size() + 8);
        for (const char c : run)
        {
            if (c == ',')
                replacement += QuotedComma;
            else if (c != '"')
                replacement += c;
        }
        // When the same run occurs twice, the first pass replaces both and the second finds
        // nothing.
        ReplaceAll(out, run, replacement);
    }
    return out;
}

void RawTable::Parse(std::string text, std::string_view tableName, std::vector<TableDefect>& defects)
{
    Clear();
    _tableName = tableName;
    // The text must be in its final place before views are taken from it; moving it later could
    // leave them dangling.
    _text = std::move(text);
    std::string_view all(_text);
    if (all.starts_with(Utf8ByteOrderMark))
        all.remove_prefix(Utf8ByteOrderMark.size());

    const auto defect = [&](uint32_t line, std::optional<int32_t> key, std::string column,
                            std::string message) {
        defects.push_back(TableDefect{_tableName, line, key, std::move(column), std::move(message)});
    };

    // Carriage returns separate lines, so there is one more line than there are returns. A text
    // with two returns has a header and at most two rows.
    const size_t lineCount = static_cast<size_t>(std::count(all.begin(), all.end(), '\r')) + 1;
    if (lineCount - 1 > MaxRows)
    {
        defect(0, std::nullopt, {},
               fmt::format("{} lines; a table holds at most {} rows", lineCount, MaxRows));
        return;
    }
    _rows.reserve(lineCount - 1);
    _keyIndex.reserve(lineCount - 1);

    size_t lineStart = 0;
    const auto nextLine = [&]()
    {
        const size_t cr = all.find('\r', lineStart);
        const std::string_view line =
            all.substr(lineStart, cr == std::string_view::npos ? std::string_view::npos : cr - lineStart);
        // One past the size means that the last line has been taken. A text ending in a carriage
        // return leaves the start exactly at the size, so one more, empty line is read and
        // reported.
        lineStart = cr == std::string_view::npos ? all.size() + 1 : cr + 1;
        return line;
    };

    const std::string_view header = nextLine();
    SplitCells(header, _columns);
    if (_columns.size() > MaxColumns)
    {
        defect(1, std::nullopt, {},
               fmt::format("the header has {} columns; a table has at most {}", _columns.size(), MaxColumns));
        _columns.clear();
        return;
    }
    _columnIndex.reserve(_columns.size());
    if (header.find('\n') != std::string_view::npos)
        defect(1, std::nullopt, {},
               "the header holds a line feed; table lines must end with a carriage return");
    for (uint32_t i = 0; i < _columns.size(); ++i)
    {
        // The first column of a repeated name keeps the index, so a lookup by name finds the
        // leftmost one.
        if (!_columnIndex.emplace(_columns[i], i).second)
            defect(1, std::nullopt, std::string(_columns[i]), "repeated column name");
    }
    const size_t columnCount = _columns.size();

    std::vector<std::string_view> cells;
    cells.reserve(columnCount + 4);
    for (uint32_t lineNumber = 2; lineStart <= all.size(); ++lineNumber)
    {
        std::string_view line = nextLine();
        if (line.find('"') != std::string_view::npos)
        {
            // The rewritten line goes into the deque before it is split, because its cells are
            // views that outlast this pass.
            _rewrittenLines.push_back(RewriteQuotedRuns(line));
            line = _rewrittenLines.back();
        }
        cells.clear();
        SplitCells(line, cells);

        // SplitCells adds at least one piece even for an empty line, so the first cell exists.
        const auto key = Culture::ParseInt(cells[0]);
        if (!key)
        {
            const bool blank =
                std::all_of(line.begin(), line.end(), [](char c) { return c == '\n' || c == ' '; });
            // After the last line has been read the start lies beyond the text, which tells a
            // trailing line break from a blank line in the middle.
            if (blank && lineStart > all.size())
                defect(lineNumber, std::nullopt, {},
                       "empty line after the last row (the file must not end with a line break)");
            else if (blank)
                defect(lineNumber, std::nullopt, {}, "empty line");
            else
                defect(lineNumber, std::nullopt, std::string(columnCount > 0 ? _columns[0] : ""),
                       fmt::format("row key \"{}\" is not a 32-bit integer", Shown(cells[0])));
            continue;
        }
        // Only too few cells are a defect. Extra ones at the end of a line are dropped when the
        // row is stored.
        if (cells.size() < columnCount)
        {
            defect(lineNumber, key, {},
                   fmt::format("{} cells, but the header has {} columns", cells.size(), columnCount));
            continue;
        }
        // The key is entered after the cell count check, so a row that was left out does not claim
        // its key. The current row count is the position the new row will get.
        const auto [existing, added] = _keyIndex.emplace(*key, static_cast<uint32_t>(_rows.size()));
        if (!added)
        {
            defect(lineNumber, key, {},
                   fmt::format("repeated row key (first on line {})", _rows[existing->second].line));
            continue;
        }
        // The first cell is the size of _cells before this row's cells are added, so this has to
        // come before the insert. In a table of 4 columns the third stored row gets 8.
        _rows.push_back(RowEntry{*key, lineNumber, static_cast<uint32_t>(_cells.size())});
        _cells.insert(_cells.end(), cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(columnCount));
    }
}

void RawTable::Clear()
{
    _tableName.clear();
    _text.clear();
    _rewrittenLines.clear();
    _columns.clear();
    _columnIndex.clear();
    _rows.clear();
    _cells.clear();
    _keyIndex.clear();
}

std::optional<size_t> RawTable::FindColumn(std::string_view name) const
{
    const auto found = _columnIndex.find(name);
    if (found == _columnIndex.end())
        return std::nullopt;
    return found->second;
}

std::optional<RawRow> RawTable::Find(int32_t key) const
{
    const auto found = _keyIndex.find(key);
    if (found == _keyIndex.end())
        return std::nullopt;
    // The returned row refers to this table and is of no use after Clear or another Parse.
    return RawRow(*this, found->second);
}
