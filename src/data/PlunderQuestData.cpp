/*
 * Copies one row's cells into a plunder quest, translating the quest type and the reward type from
 * text into enums through the ClientConst name maps.
 */
#include "data/PlunderQuestData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

PlunderQuestData::PlunderQuestData(std::int64_t index, const RawRow& row)
    : Index(index), IndexToString(std::to_string(index)), NameKey(row.GetInt("NameKey")),
      QuestConditionValue(row.GetInt("PlunderQuestValue")),
      QuestType(row.GetEnum(ClientConst::StringToPlunderQuestType(), "PlunderQuestType")),
      RewardValue(row.GetLong("Reward")),
      RewardType(row.GetEnum(ClientConst::StringToPlunderRewardType(), "RewardType"))
{
}

} // namespace Data
