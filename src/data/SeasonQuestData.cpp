/*
 * Fills a quest from its row, where the columns QuestType, ClearValue and RewardValue go by the
 * member names ConditionType, ConditionAmount and RewardExp.
 */
#include "data/SeasonQuestData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

SeasonQuestData::SeasonQuestData(int64_t index, const RawRow& row)
    : Index(index), Type(row.GetEnum(ClientConst::SeasonQuestType(), "Type")),
      ConditionType(row.GetEnum(ClientConst::SeasonQuestMissionType(), "QuestType")),
      ConditionAmount(row.GetLong("ClearValue")), RewardExp(row.GetLong("RewardValue")),
      QuestNameKey(row.GetInt("QuestNameKey")), QuestInfoKey(row.GetInt("QuestInfoKey"))
{
}

} // namespace Data
