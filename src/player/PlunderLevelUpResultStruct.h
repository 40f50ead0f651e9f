#pragma once

#include "core/Enums.h"
#include "player/ItemRewardStruct.h"

#include <cstdint>
#include <vector>

// One plunder level-up and its reward.
struct PlunderLevelUpResultStruct
{
    PlunderLevelUpResultStruct() = default;
    PlunderLevelUpResultStruct(std::int64_t level, ePlunderRewardType type, std::int64_t value)
        : PlayerLevel(level), RewardType(type), RewardValue(value)
    {
    }

    // Plunder level reached.
    std::int64_t PlayerLevel = 0;
    ePlunderRewardType RewardType = ePlunderRewardType::Plunder;
    // Amount, or the building unlocked for Plunder.
    std::int64_t RewardValue = 0;
    // A reward box already opened and granted: what it held, for the panel to show when it closes.
    std::vector<ItemRewardStruct> BoxContents;
};
