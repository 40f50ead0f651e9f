/*
 * Reads one daily quest from its row, turning the type texts into enum values; the index text is
 * derived from the row key, so 7 becomes "7" without padding.
 */
#include "data/DailyQuestData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

DailyQuestData::DailyQuestData(int64_t index, const RawRow& row)
    : Index(index), IndexToString(std::to_string(index)),
      ConditionType(row.GetEnum(ClientConst::DailyQuestType(), "QuestType")),
      ConditionAmount(row.GetLong("Value")), RewardType(row.GetEnum(ClientConst::AssetType(), "RewardType")),
      RewardAmount(row.GetLong("Reward")), QuestInfoKey(row.GetInt("QuestInfoKey")),
      IsBonus(row.GetBool("IsBonus"))
{
}

} // namespace Data
