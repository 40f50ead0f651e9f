#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One slot of the roulette wheel.
struct RouletteData
{
    RouletteData(int64_t index, const RawRow& row);

    int64_t Index;
    std::string IndexToString;
    eAssetType RewardType;
    int64_t Value;
    // Chance of the slot in percent.
    float Probability;
};

} // namespace Data
