#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"

#include <cstdint>

class RawRow;

namespace Data
{

// One season of the season pass, with its own premium reward.
struct SeasonData
{
    SeasonData(int64_t index, const RawRow& row);

    int64_t Index;
    // The end of the season, UTC.
    DateTime SeasonPeriod;
    // From "MainReward": the kind's member name, '|', the value (a character index for Character).
    eAssetType RewardType;
    int64_t RewardValue;
    int32_t NameKey;
};

} // namespace Data
