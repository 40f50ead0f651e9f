#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One plunder level: the experience that leaves it and the reward of reaching it.
class PlunderLevelData
{
public:
    // Builds the level of row `index`; throws TableError naming the bad cell.
    PlunderLevelData(std::int64_t index, const RawRow& row);

    std::int64_t Index;
    std::string IndexToString;
    std::int64_t RequiredEXP;
    std::int64_t RewardValue;
    ePlunderRewardType RewardType;
};

} // namespace Data
