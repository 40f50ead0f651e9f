#pragma once

#include "data/TableBase.h"
#include "data/TableDefect.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The second pass of one table's data check: records a defect, located by row (with its line in
// the file) and column, for every reference that names nothing and every formula that cannot be
// computed over the levels the game asks for.
class TableReferenceCheck
{
public:
    TableReferenceCheck(const TableBase& table, std::vector<TableDefect>& defects);

    void Fail(std::int64_t rowKey, std::string_view column, std::string message);
    // A defect of the table as a whole, not of one row.
    void FailTable(std::string_view column, std::string message);
    // The localisation key must have a text.
    void RequireText(std::int64_t rowKey, std::string_view column, std::int32_t key);
    // `compute` evaluates the formula at a level and throws FormulaError when it cannot; it is
    // asked for every level from `first` to `last` in ascending order, and the first failure is
    // recorded.
    void RequireFormula(std::int64_t rowKey, std::string_view column, std::int64_t first, std::int64_t last,
                        const std::function<void(std::int64_t)>& compute);

    size_t DefectCount() const { return _defects.size() - _firstDefect; }

private:
    const TableBase& _table;
    std::vector<TableDefect>& _defects;
    size_t _firstDefect;
};
