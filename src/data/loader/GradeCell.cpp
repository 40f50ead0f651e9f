/*
 * Turns a cell's number into an eGradeType after checking it against the accepted range.
 */
#include "data/loader/GradeCell.h"

#include "data/loader/RawRow.h"

#include <fmt/format.h>

eGradeType GradeCell::Read(const RawRow& row, std::string_view column, bool allowUnnoticeable)
{
    const int32_t value = row.GetInt(column);
    const int32_t lowest = allowUnnoticeable ? static_cast<int32_t>(eGradeType::Unnoticeable) : 0;
    if (value < lowest || value > static_cast<int32_t>(eGradeType::Exotic))
        row.Fail(column, fmt::format("{} is no grade ({} to 6)", value, lowest));
    // Reached only with a number in range, because RawRow::Fail throws.
    return static_cast<eGradeType>(value);
}
