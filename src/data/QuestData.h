#pragma once

#include "core/Enums.h"

#include <cstdint>

class RawRow;

namespace Data
{

// One step of the main quest line.
struct QuestData
{
    explicit QuestData(const RawRow& row);

    // The step's place in the line, from "QuestOrder" (not the row key).
    int64_t Order;
    eQuestType ConditionType;
    int64_t ConditionAmount;
    eAssetType RewardType;
    int64_t RewardAmount;
    int32_t QuestInfoKey;
};

} // namespace Data
