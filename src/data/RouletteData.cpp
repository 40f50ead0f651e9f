/*
 * Builds one roulette slot from its table row, translating the reward name to an asset type and
 * copying the numbers unchecked.
 */
#include "data/RouletteData.h"

#include "core/ClientConst.h"
#include "data/ItemIndex.h"
#include "data/loader/RawRow.h"

namespace Data
{

RouletteData::RouletteData(int64_t index, const RawRow& row)
    : Index(index), IndexToString(ItemIndex::Text(index, row)),
      RewardType(row.GetEnum(ClientConst::AssetType(), "RewardType")), Value(row.GetLong("Value")),
      Probability(row.GetFloat("Prob"))
{
}

} // namespace Data
