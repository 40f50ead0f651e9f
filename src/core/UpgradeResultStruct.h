#pragma once

#include "core/Enums.h"

#include <cstdint>

// One item raised by the automatic level-up of a whole category.
struct UpgradeResultStruct
{
    UpgradeResultStruct() = default;
    UpgradeResultStruct(eSummonType type, std::int64_t index, std::int64_t deltaLevel, bool isChangeGrade)
        : Type(type), Index(index), DeltaLevel(deltaLevel), IsChangeGrade(isChangeGrade)
    {
    }

    eSummonType Type = eSummonType::Skill;
    std::int64_t Index = 0;
    // Levels gained; for a grade change, the copies passed on to the next item.
    std::int64_t DeltaLevel = 0;
    // The entry names the next item (index one higher), which got the surplus copies of an item
    // already at its top level.
    bool IsChangeGrade = false;
};
