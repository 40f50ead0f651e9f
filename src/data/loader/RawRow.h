#pragma once

#include "core/DateTime.h"
#include "engine/QuotedText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class RawTable;
struct TableDefect;

// One row of a table as read from its file: the row key and the cell text of every header column.
// A view into its RawTable. The typed getters read a cell with the game's number conventions and
// throw TableError naming the table, row and column when the cell is not of the asked kind.
class RawRow
{
public:
    RawRow(const RawTable& table, uint32_t index) : _table(&table), _index(index) {}

    int32_t Key() const;
    // 1-based line of the row in the file.
    uint32_t Line() const;
    // Cell of a header column by position; the key cell is column 0 and keeps a carried line feed.
    std::string_view Cell(size_t column) const;
    // Cell of a header column by name; nothing when the table has no such column.
    std::optional<std::string_view> FindCell(std::string_view column) const;

    // Cell text as it stands; a missing column is an error.
    std::string_view GetText(std::string_view column) const;
    int32_t GetInt(std::string_view column) const;
    int64_t GetLong(std::string_view column) const;
    // Reals must be finite: NaN, Infinity and values beyond the type's range are errors.
    float GetFloat(std::string_view column) const;
    double GetDouble(std::string_view column) const;
    // The same with the column's sane range, both ends included.
    int32_t GetInt(std::string_view column, int32_t min, int32_t max) const;
    double GetDouble(std::string_view column, double min, double max) const;
    bool GetBool(std::string_view column) const;
    DateTime GetDate(std::string_view column) const;
    // The value of a member name, looked up exactly in one of the name-to-value maps.
    template <typename Map>
    typename Map::mapped_type GetEnum(const Map& names, std::string_view column) const;

    // '|'-separated lists; an empty cell is an empty list.
    std::vector<std::string_view> GetTextList(std::string_view column) const;
    std::vector<int32_t> GetIntList(std::string_view column) const;
    std::vector<int64_t> GetLongList(std::string_view column) const;
    std::vector<float> GetFloatList(std::string_view column) const;
    template <typename Map>
    std::vector<typename Map::mapped_type> GetEnumList(const Map& names, std::string_view column) const;

    // The error a row builder raises for this row; `column` may be empty.
    [[noreturn]] void Fail(std::string_view column, std::string message) const;

    // Splits a cell at '|'; an empty cell gives an empty list.
    static std::vector<std::string_view> SplitList(std::string_view cell);

private:
    template <typename Map>
    typename Map::mapped_type LookUp(const Map& names, std::string_view column, std::string_view name) const;

    const RawTable* _table;
    uint32_t _index;
};

template <typename Map>
typename Map::mapped_type RawRow::GetEnum(const Map& names, std::string_view column) const
{
    return LookUp(names, column, GetText(column));
}

template <typename Map>
std::vector<typename Map::mapped_type> RawRow::GetEnumList(const Map& names, std::string_view column) const
{
    std::vector<typename Map::mapped_type> values;
    for (const std::string_view part : GetTextList(column))
        values.push_back(LookUp(names, column, part));
    return values;
}

template <typename Map>
typename Map::mapped_type RawRow::LookUp(const Map& names, std::string_view column,
                                         std::string_view name) const
{
    auto found = names.end();
    if constexpr (requires { names.find(name); })
        found = names.find(name);
    else
        found = names.find(std::string(name));
    if (found == names.end())
        Fail(column, "\"" + engine::QuotedText::Of(name) + "\" is not a member name of its enumeration");
    return found->second;
}
