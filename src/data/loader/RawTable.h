#pragma once

#include "data/loader/RawRow.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TableDefect;

// The raw rows of one data table: its header columns and, in file order, each row's key and cells.
// The text is comma-separated with a header row and lines separated by carriage returns (a line
// feed after a carriage return is carried to the front of the next line, where the key parse skips
// it). Double-quoted runs lose their quotes and have their commas written as "P!0". Cells are views
// into the table's own copy of the text, so a RawTable stays where it was built.
class RawTable
{
public:
    RawTable() = default;
    RawTable(const RawTable&) = delete;
    RawTable& operator=(const RawTable&) = delete;

    // Reads a whole table text. Rows with a defect are left out; every defect is added to `defects`.
    void Parse(std::string text, std::string_view tableName, std::vector<TableDefect>& defects);
    void Clear();

    const std::string& GetTableName() const { return _tableName; }
    const std::vector<std::string_view>& GetColumns() const { return _columns; }
    std::optional<size_t> FindColumn(std::string_view name) const;

    size_t RowCount() const { return _rows.size(); }
    // Row by position in file order.
    RawRow GetRow(size_t index) const { return RawRow(*this, static_cast<uint32_t>(index)); }
    std::optional<RawRow> Find(int32_t key) const;
    bool Contains(int32_t key) const { return _keyIndex.contains(key); }

    // Rows in file order.
    class Iterator
    {
    public:
        Iterator(const RawTable& table, uint32_t index) : _table(&table), _index(index) {}
        RawRow operator*() const { return RawRow(*_table, _index); }
        Iterator& operator++()
        {
            ++_index;
            return *this;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        const RawTable* _table;
        uint32_t _index;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, static_cast<uint32_t>(_rows.size())); }

    // Larger tables are refused with a defect before anything is sized from them.
    static constexpr size_t MaxColumns = 1024;
    static constexpr size_t MaxRows = 1'000'000;

    // "P!0" stands for a comma inside a quoted cell.
    static constexpr std::string_view QuotedComma = "P!0";
    // A line with its double-quoted runs rewritten: quotes removed, commas as "P!0".
    static std::string RewriteQuotedRuns(std::string_view line);

private:
    friend class RawRow;

    struct RowEntry
    {
        int32_t key;
        uint32_t line;
        uint32_t firstCell;
    };

    std::string _tableName;
    std::string _text;
    // Lines that had quoted runs, after rewriting; a deque keeps the cells' text where it is.
    std::deque<std::string> _rewrittenLines;
    std::vector<std::string_view> _columns;
    std::unordered_map<std::string_view, uint32_t> _columnIndex;
    std::vector<RowEntry> _rows;
    // Header-count cells per row, row after row.
    std::vector<std::string_view> _cells;
    std::unordered_map<int32_t, uint32_t> _keyIndex;
};
