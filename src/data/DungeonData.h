#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"
#include "data/StatusScaler.h"

#include <cstdint>
#include <vector>

class RawRow;

namespace Data
{

// One level of a dungeon mode. The training ground (SBD) reads its reward and scaling columns as
// formulas in the dummy's level; the other modes read them as numbers.
class DungeonData
{
public:
    explicit DungeonData(const RawRow& row);

    // The training ground's reward at the dummy's level, moved towards the next level's reward by
    // the share of the dummy's HP already taken.
    double GetReward(int64_t level, float currHpRate) const;
    double GetHPScale(int64_t level) const { return _hpScaleFormula.GetValue(level); }
    double GetAttackDamageScale(int64_t level) const { return _attackDamageScaleFormula.GetValue(level); }

    // Row keys are mode x 1000 + level.
    static constexpr int64_t ModeStride = 1000;

    int64_t Index;
    eContentsType ContentsType;
    int32_t Level;
    std::vector<int32_t> MonsterIndexArr;
    double Reward = 0.0;
    StatusScaler MonsterStatusScaler;
    DoubleFormulaCalculator _rewardFormula;
    DoubleFormulaCalculator _nextRewardFormula;
    DoubleFormulaCalculator _hpScaleFormula;
    DoubleFormulaCalculator _attackDamageScaleFormula;
    eBackground BackgroundKey;
    int32_t NameKey;
    float TimeLimit;
    // The row key (mode x 1000 + level), for messages.
    int32_t RowKey;
};

} // namespace Data
