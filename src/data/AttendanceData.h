#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One day of the attendance calendar and its reward.
struct AttendanceData
{
    AttendanceData(int64_t index, const RawRow& row);

    int64_t Index;
    // The index as decimal text, the form the save keys use.
    std::string IndexToString;
    int64_t Day;
    // An amount, or the character index of a Character reward.
    int64_t RewardValue;
    eAssetType RewardType;
};

} // namespace Data
