#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RawRow;

// Cell rules shared by several row records.
class TableCells
{
public:
    // A '|'-separated list of node numbers that must hold at least one number (0 for none); an
    // empty cell or an empty part is an error of the cell.
    static std::vector<std::int64_t> RequiredIndexes(const RawRow& row, std::string_view column);
    // The whole-number part of a formula value; FormulaError when it does not fit 64 bits.
    static std::int64_t Truncate(double value);
};
