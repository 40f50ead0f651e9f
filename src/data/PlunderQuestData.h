#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One plunder quest: a building level or the plunder level to reach, and its reward.
class PlunderQuestData
{
public:
    // Builds the quest of row `index`; throws TableError naming the bad cell.
    PlunderQuestData(std::int64_t index, const RawRow& row);

    std::int64_t Index;
    std::string IndexToString;
    std::int32_t NameKey;
    // The level to reach.
    std::int32_t QuestConditionValue;
    ePlunderQuestType QuestType;
    std::int64_t RewardValue;
    ePlunderRewardType RewardType;
};

} // namespace Data
