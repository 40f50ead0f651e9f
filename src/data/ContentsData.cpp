/*
 * Reads one row into a content mode whose reward and scaling stay formulas, evaluated at a level
 * on demand. The constructor refuses a mode number outside the known list. A partial reward is a
 * blend of the rewards of two neighbouring levels, weighted by the HP already taken from the boss.
 */
#include "data/ContentsData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

#include <algorithm>
#include <fmt/format.h>

namespace Data
{

ContentsData::ContentsData(int64_t index, const RawRow& row)
    : Index(index), ContentsType(ReadContentsType(row)), MonsterIndexArr(row.GetIntList("MonsterIndex")),
      _rewardFormula(std::string(row.GetText("Reward"))),
      _nextRewardFormula(std::string(row.GetText("Reward"))),
      _hpScaleFormula(std::string(row.GetText("HPScale"))),
      _attackDamageScaleFormula(std::string(row.GetText("AttackDamageScale"))),
      BackgroundKey(row.GetEnum(ClientConst::StringToBackgroundType(), "BackgroundKey")),
      NameKey(row.GetInt("NameKey")), TimeLimit(row.GetFloat("TimeLimit"))
{
}

double ContentsData::GetReward(int64_t level, float currHpRate) const
{
    // Both formulas hold the same Reward column, so the next level's reward is that column at
    // level + 1.
    return Interpolate(_rewardFormula.GetValue(level), _nextRewardFormula.GetValue(level + 1), currHpRate);
}

eContentsType ContentsData::ReadContentsType(const RawRow& row)
{
    const int32_t value = row.GetInt("ContentsType");
    switch (static_cast<eContentsType>(value))
    {
    case eContentsType::Normal:
    case eContentsType::BossRush:
    case eContentsType::GoldDungeon:
    case eContentsType::TownOffense:
    case eContentsType::SBD:
    case eContentsType::AbsoluteRing:
        return static_cast<eContentsType>(value);
    case eContentsType::End:
        break;
    }
    // End and numbers outside the enum land here. There is no value to return for them, so the
    // function relies on Fail not returning.
    row.Fail("ContentsType", fmt::format("{} is no content mode", value));
}

double ContentsData::Interpolate(double reward, double next, float hpRate)
{
    // The clamp keeps the result between the two rewards: with 100 and 200, a rate of 0.25 gives
    // 175 and a rate of 0 or below gives 200.
    const double taken = 1.0 - std::clamp(static_cast<double>(hpRate), 0.0, 1.0);
    return reward + (next - reward) * taken;
}

} // namespace Data
