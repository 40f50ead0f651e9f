#pragma once

#include "core/Enums.h"
#include "data/StatusScaler.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One stage of the normal mode: how it is played, what it spawns and where a win or a loss leads.
class StageData
{
public:
    // Sane ranges of the cells: a group larger than this, or a scale beyond it, is a data error.
    static constexpr int32_t MaxSpawnCount = 100;
    static constexpr double MaxScale = 1e12;

    explicit StageData(const RawRow& row);

    eStageType StageType;
    std::vector<int64_t> MonsterIndexArr;
    int32_t SpawnCount;
    StatusScaler MonsterStatusScaler;
    int64_t SuccessIndex;
    int64_t FailedIndex;
    int32_t PrefixNameKey;
    std::string SuffixName;
    eBackground BackGroundKey;
    int32_t IdleRewardKey;
    int32_t ChapterClearReward;
    int32_t BackGroundLocalKey;

    // "Loop" and "Boss" name those kinds; any other text is a race stage.
    static eStageType ParseStageType(std::string_view text);
};

} // namespace Data
