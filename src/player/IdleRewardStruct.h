#pragma once

#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <optional>
#include <vector>

// The reward for time away from the game.
struct IdleRewardStruct
{
    IdleRewardStruct() = default;
    // The reward of `minute` minutes at a stage: gold at the player's gold and idle multipliers, one
    // equipment draw per whole 10 minutes when equipment is included, trait points when included.
    IdleRewardStruct(std::int64_t stageIndex, std::int32_t minute, bool includeEquip, bool includeTrait);

    std::int32_t Minute = 0;
    // Equipment won, one entry per distinct item; none when equipment was not included (which is not
    // the same as an empty list).
    std::optional<std::vector<ItemRewardStruct>> ItemRewardStructArr;
    double Gold = 0.0;
    // 0 when trait points were not included.
    double TraitPoint = 0.0;
};
