/*
 * Copies one row's cells into a plunder level, translating the reward name into its enum through
 * the ClientConst name map.
 */
#include "data/PlunderLevelData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

PlunderLevelData::PlunderLevelData(std::int64_t index, const RawRow& row)
    : Index(index), IndexToString(std::to_string(index)), RequiredEXP(row.GetLong("RequiredExp")),
      RewardValue(row.GetLong("RewardValue")),
      RewardType(row.GetEnum(ClientConst::StringToPlunderRewardType(), "RewardType"))
{
}

} // namespace Data
