#pragma once

#include "core/Enums.h"

#include <cstdint>

class RawRow;

namespace Data
{

// One level of a blessing: its effect and the starts needed to leave the level.
struct BlessData
{
    explicit BlessData(const RawRow& row);

    int64_t Level;
    eBlessType BlessType;
    // Gold: a multiplier in percent (100 = x1); attack: a bonus in percent; cooltime: a fraction.
    float Value;
    int32_t Exp;
};

} // namespace Data
