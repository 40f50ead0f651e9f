#pragma once

#include "core/Enums.h"
#include "data/loader/DoubleFormulaCalculator.h"

#include <cstdint>
#include <vector>

class RawRow;

namespace Data
{

// One side content mode: its monsters, reward and scaling as formulas in the level.
class ContentsData
{
public:
    ContentsData(int64_t index, const RawRow& row);

    double GetReward(int64_t level) const { return _rewardFormula.GetValue(level); }
    // The reward at `level` moved towards the reward of the next level by the share of the boss's
    // HP already taken (1 - currHpRate, clamped to 0..1).
    double GetReward(int64_t level, float currHpRate) const;
    double GetHPScale(int64_t level) const { return _hpScaleFormula.GetValue(level); }
    double GetAttackDamageScale(int64_t level) const { return _attackDamageScaleFormula.GetValue(level); }

    int64_t Index;
    eContentsType ContentsType;
    std::vector<int32_t> MonsterIndexArr;
    DoubleFormulaCalculator _rewardFormula;
    DoubleFormulaCalculator _nextRewardFormula;
    DoubleFormulaCalculator _hpScaleFormula;
    DoubleFormulaCalculator _attackDamageScaleFormula;
    eBackground BackgroundKey;
    int32_t NameKey;
    float TimeLimit;

    // A content-type cell holds the mode's number; a number that names no mode fails the row.
    static eContentsType ReadContentsType(const RawRow& row);
    // reward + (next - reward) x (1 - hpRate), the rate clamped to 0..1.
    static double Interpolate(double reward, double next, float hpRate);
};

} // namespace Data
