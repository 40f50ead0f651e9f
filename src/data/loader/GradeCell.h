#pragma once

#include "core/Enums.h"

#include <string_view>

class RawRow;

// A grade written as its number (Common 0 to Exotic 6; -1 for rows that are never drawn).
class GradeCell
{
public:
    // The grade of `column`; -1 is accepted only when `allowUnnoticeable`.
    static eGradeType Read(const RawRow& row, std::string_view column, bool allowUnnoticeable);
};
