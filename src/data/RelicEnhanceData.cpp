/*
 * Builds one enhancement level from its row, testing the owned effect for an empty cell before
 * reading it as a number.
 */
#include "data/RelicEnhanceData.h"

#include "data/loader/RawRow.h"

namespace Data
{

RelicEnhanceData::RelicEnhanceData(const RawRow& row)
    : Type(row.GetInt("Type")), Name(row.GetText("Name")),
      EffectOwn(row.GetText("RelicEffectOwn").empty() ? 0.0f : row.GetFloat("RelicEffectOwn")),
      EffectOwnKey(row.GetInt("EffectOwnKey")), EnhanceCost(row.GetDouble("RelicEnhanceCost"))
{
}

} // namespace Data
