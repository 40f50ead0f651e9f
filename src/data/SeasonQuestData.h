#pragma once

#include "core/Enums.h"

#include <cstdint>

class RawRow;

namespace Data
{

// One season quest: daily or weekly, what it counts and the season experience it gives.
struct SeasonQuestData
{
    SeasonQuestData(int64_t index, const RawRow& row);

    int64_t Index;
    eSeasonQuestType Type;
    eSeasonQuestMissionType ConditionType;
    int64_t ConditionAmount;
    int64_t RewardExp;
    int32_t QuestNameKey;
    int32_t QuestInfoKey;
};

} // namespace Data
