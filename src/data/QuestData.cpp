/*
 * Builds one main quest step from a table row, reading the quest and reward kinds as enum values
 * through ClientConst's look-ups.
 */
#include "data/QuestData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

QuestData::QuestData(const RawRow& row)
    : Order(row.GetLong("QuestOrder")), ConditionType(row.GetEnum(ClientConst::QuestType(), "QuestType")),
      ConditionAmount(row.GetLong("Value")), RewardType(row.GetEnum(ClientConst::AssetType(), "RewardType")),
      RewardAmount(row.GetLong("Reward")), QuestInfoKey(row.GetInt("QuestInfoKey"))
{
}

} // namespace Data
