/*
 * Fills a pass reward from its row; LevelOrder becomes Order, the key SeasonRewardTable files the
 * reward under within its track.
 */
#include "data/SeasonRewardData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

SeasonRewardData::SeasonRewardData(int64_t index, const RawRow& row)
    : Index(index), Type(row.GetEnum(ClientConst::SeasonPassType(), "Type")),
      RewardType(row.GetEnum(ClientConst::AssetType(), "RewardType")),
      RewardValue(row.GetLong("RewardValue")), Order(row.GetLong("LevelOrder"))
{
}

} // namespace Data
