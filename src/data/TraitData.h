#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One trait a re-roll can put into a slot: its grade and the bonus it gives to one stat.
class TraitData
{
public:
    // Builds the trait; throws TableError naming the bad cell.
    explicit TraitData(const RawRow& row);

    // The grade of a grade text; any other text reads as F.
    static eTraitGrade GradeOf(std::string_view text);

    std::int64_t Index;
    eTraitGrade Grade;
    // The stat's member name as written.
    std::string Key;
    float Coefficient;
    std::int32_t InfoKey;
    eStatusType StatusType;
};

} // namespace Data
