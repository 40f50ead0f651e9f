#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One thing wrong with a data table, located as precisely as the reader knows it: the table, the
// row (its key when it has one, and its line in the file), the column and what is wrong.
struct TableDefect
{
    std::string table;
    // 1-based line of the file; 0 when the defect is not about one line.
    uint32_t line = 0;
    std::optional<int32_t> key;
    std::string column;
    std::string message;

    // "StageTable, row 7 (line 9), column "Text": ..." with the parts that are known.
    std::string ToString() const;
};
