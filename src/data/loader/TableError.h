#pragma once

#include "data/loader/TableDefect.h"

#include <stdexcept>

// Thrown while a table loads; the table's loader records the defect and goes on with the next row.
class TableError : public std::runtime_error
{
public:
    explicit TableError(TableDefect defect);

    const TableDefect& GetDefect() const { return _defect; }

private:
    TableDefect _defect;
};
