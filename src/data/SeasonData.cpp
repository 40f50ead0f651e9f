/*
 * Fills a season from one table row, with the reward kind and amount packed together in the
 * MainReward cell.
 */
#include "data/SeasonData.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

SeasonData::SeasonData(int64_t index, const RawRow& row)
    : Index(index), SeasonPeriod(row.GetDate("SeasonPeriod")), RewardType(eAssetType::Coin), RewardValue(0),
      NameKey(row.GetInt("NameKey"))
{
    // "Coin|500" gives the parts "Coin" and "500", hence RewardType Coin and RewardValue 500. The
    // later lines rely on Fail not returning, since they index the parts and dereference both
    // lookups.
    const auto parts = row.GetTextList("MainReward");
    if (parts.size() != 2)
        row.Fail("MainReward", "expected a reward kind, '|' and a value");
    const auto type = ClientConst::AssetType().find(parts[0]);
    if (type == ClientConst::AssetType().end())
        row.Fail("MainReward", fmt::format("\"{}\" is not a member name of its enumeration", parts[0]));
    const auto value = Culture::ParseLong(parts[1]);
    if (!value)
        row.Fail("MainReward", fmt::format("\"{}\" is not a 64-bit integer", parts[1]));
    RewardType = type->second;
    RewardValue = *value;
}

} // namespace Data
