#pragma once

#include "core/Enums.h"

#include <cstdint>

// One kind of item granted by a reward box, the damage-dummy content or an idle reward.
struct ItemRewardStruct
{
    ItemRewardStruct() = default;
    ItemRewardStruct(eSummonType type, std::int64_t index, std::int64_t count)
        : Type(type), Index(index), Count(count)
    {
    }

    eSummonType Type = eSummonType::Skill;
    std::int64_t Index = 0;
    // Number of copies.
    std::int64_t Count = 0;
};
