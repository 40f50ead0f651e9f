#pragma once

#include "core/Enums.h"

#include <cstdint>

class RawRow;

namespace Data
{

// The reward of one season-pass level on the normal or the premium track.
struct SeasonRewardData
{
    SeasonRewardData(int64_t index, const RawRow& row);

    int64_t Index;
    eSeasonPassType Type;
    eAssetType RewardType;
    int64_t RewardValue;
    // The pass level of the reward, 1 to 30.
    int64_t Order;
};

} // namespace Data
