/*
 * Builds one dungeon level from its row. The mode decides how the reward and scale cells are read:
 * as formula text for SBD, as plain numbers for the others, whose formulas are just "0".
 */
#include "data/DungeonData.h"

#include "core/ClientConst.h"
#include "data/ContentsData.h"
#include "data/loader/RawRow.h"

namespace
{

// The formula columns: only the training ground keeps formulas there.
std::string FormulaText(const RawRow& row, eContentsType type, std::string_view column)
{
    return type == eContentsType::SBD ? std::string(row.GetText(column)) : std::string("0");
}

} // namespace

namespace Data
{

// ContentsType is declared before the formulas and so is initialised before FormulaText reads it;
// keep that order. Index drops the mode from the row key: 3012 % 1000 is 12.
DungeonData::DungeonData(const RawRow& row)
    : Index(row.Key() % ModeStride), ContentsType(ContentsData::ReadContentsType(row)),
      Level(row.GetInt("Level")), MonsterIndexArr(row.GetIntList("MonsterIndex")),
      _rewardFormula(FormulaText(row, ContentsType, "Reward")),
      _nextRewardFormula(FormulaText(row, ContentsType, "Reward")),
      _hpScaleFormula(FormulaText(row, ContentsType, "HPScale")),
      _attackDamageScaleFormula(FormulaText(row, ContentsType, "AttackDamageScale")),
      BackgroundKey(row.GetEnum(ClientConst::StringToBackgroundType(), "BackgroundKey")),
      NameKey(row.GetInt("NameKey")), TimeLimit(row.GetFloat("TimeLimit")), RowKey(row.Key())
{
    // For SBD these fields keep their defaults, since the cells hold formulas that the getters
    // evaluate per level.
    if (ContentsType != eContentsType::SBD)
    {
        Reward = row.GetDouble("Reward");
        MonsterStatusScaler.HP = row.GetDouble("HPScale");
        MonsterStatusScaler.AttackDamage = row.GetDouble("AttackDamageScale");
    }
}

double DungeonData::GetReward(int64_t level, float currHpRate) const
{
    // Both formulas hold the same "Reward" text; only the level they are evaluated at differs.
    return ContentsData::Interpolate(_rewardFormula.GetValue(level), _nextRewardFormula.GetValue(level + 1),
                                     currHpRate);
}

} // namespace Data
