#pragma once

#include "core/Enums.h"

#include <cstdint>

// One item drawn by a summon, for the result overlay.
struct SummonResultStruct
{
    SummonResultStruct() = default;
    SummonResultStruct(eSummonType type, std::int64_t index, bool isNew)
        : Type(type), Index(index), IsNew(isNew)
    {
    }

    eSummonType Type = eSummonType::Skill;
    // Row index of the item in its table.
    std::int64_t Index = 0;
    // The player did not own the item before this draw.
    bool IsNew = false;
};
