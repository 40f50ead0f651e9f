#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One daily quest: what it counts, how much, and its reward.
struct DailyQuestData
{
    DailyQuestData(int64_t index, const RawRow& row);

    int64_t Index;
    std::string IndexToString;
    eDailyQuestType ConditionType;
    int64_t ConditionAmount;
    eAssetType RewardType;
    int64_t RewardAmount;
    // A text with a "{0}" placeholder for the progress.
    int32_t QuestInfoKey;
    // Asks for a rewarded ad before the claim (the daily quest module keeps which ads were watched).
    bool IsBonus;
};

} // namespace Data
