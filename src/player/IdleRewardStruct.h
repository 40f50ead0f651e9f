#pragma once

#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <optional>
#include <vector>

// The reward for time away from the game.
struct IdleRewardStruct
{
    std::int32_t Minute = 0;
    // Equipment won, one entry per distinct item; none when equipment was not included (which is not
    // the same as an empty list).
    std::optional<std::vector<ItemRewardStruct>> ItemRewardStructArr;
    double Gold = 0.0;
    // 0 when trait points were not included.
    double TraitPoint = 0.0;
};
