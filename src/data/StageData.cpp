/*
 * Turns a stage row into typed fields; whether its monster and stage indexes lead to rows is left
 * to StageTable::CheckReferences.
 */
#include "data/StageData.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

namespace Data
{

StageData::StageData(const RawRow& row)
    : StageType(ParseStageType(row.GetText("StageType"))), MonsterIndexArr(row.GetLongList("MonsterIndex")),
      SpawnCount(row.GetInt("MonsterCount")), SuccessIndex(row.GetLong("SuccessIndex")),
      FailedIndex(row.GetLong("FailedIndex")), PrefixNameKey(row.GetInt("PrefixNameKey")),
      SuffixName(row.GetText("SuffixName")),
      BackGroundKey(row.GetEnum(ClientConst::StringToBackgroundType(), "BackGroundKey")),
      IdleRewardKey(row.GetInt("IdleRewardKey")), ChapterClearReward(row.GetInt("ChapterClearReward")),
      BackGroundLocalKey(row.GetInt("BackGroundLocalKey"))
{
    // Set in the body because they belong to a nested struct, whose AttackSpeed and MoveSpeed keep
    // their 0.
    MonsterStatusScaler.HP = row.GetDouble("HPScale", 0.0, MaxScale);
    MonsterStatusScaler.AttackDamage = row.GetDouble("AttackDamageScale", 0.0, MaxScale);
    MonsterStatusScaler.GoldAcquisition = row.GetDouble("GoldScale", 0.0, MaxScale);
}

eStageType StageData::ParseStageType(std::string_view text)
{
    if (text == "Loop")
        return eStageType::Loop;
    if (text == "Boss")
        return eStageType::Boss;
    // The matches above are exact, so "loop" or an empty cell also becomes a race stage.
    return eStageType::Race;
}

} // namespace Data
