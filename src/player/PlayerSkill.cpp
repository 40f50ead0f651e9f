#include "player/PlayerSkill.h"

#include "core/Utility.h"
#include "data/DataManager.h"
#include "data/DrawSummonTable.h"
#include "data/SkillTable.h"
#include "engine/Log.h"
#include "player/SnapshotDataProperty.h"
#include "player/SummonItems.h"

#include <algorithm>

PlayerSkill::PlayerSkill(SnapshotDataProperty& owner) : PlayerData(owner) {}

// ---- summons --------------------------------------------------------------------------------------

std::vector<SummonResultStruct> PlayerSkill::DrawSummonSkill(int count, bool isExpValid)
{
    SnapshotData& data = Data();
    std::vector<SummonResultStruct> results;
    const Data::DrawSummonData* odds = DataManager::Get<DrawSummonTable>().GetDataToExp(data.SkillDrawEXP());
    if (odds == nullptr)
    {
        engine::Log::Warning("skill summon skipped: the summon table has no levels");
        return results;
    }
    SkillTable& skills = DataManager::Get<SkillTable>();
    bool levelUp = false;
    results.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int draw = 0; draw < count; ++draw)
    {
        const std::int64_t index = skills.DrawIndex(odds->DrawGrade());
        const bool isNew =
            SummonItems::AddDrawnCopy(data.SkillLevelDictionary(), data.SkillExpDictionary(), index);
        levelUp = levelUp || (!isNew && IsPossibleSkillLevelUpper(index));
        results.emplace_back(eSummonType::Skill, index, isNew);
    }
    if (isExpValid)
        data.SetSkillDrawEXP(data.SkillDrawEXP() + count);
    if (levelUp)
        SummonItems::Raise(Context(), eAttentionType::Skill);
    SummonItems::RefreshQuest(Context(), eQuestType::SummonSkill);
    return results;
}

std::vector<SummonResultStruct> PlayerSkill::DrawFreeSumonSkill()
{
    const std::int64_t size = Data().DrawSkillBonusLevel();
    std::vector<SummonResultStruct> results = DrawSummonSkill(static_cast<int>(size), true);
    Data().SetDrawSkillBonusLevel(SummonItems::NextFreeDrawSize(size));
    return results;
}

void PlayerSkill::AddExp(std::int64_t index, std::int64_t exp)
{
    if (DataManager::Get<SkillTable>().GetSkillData(index) == nullptr)
    {
        engine::Log::Warning("grant of skill {} refused: there is no such skill", index);
        return;
    }
    SnapshotData& data = Data();
    if (SummonItems::AddExp(data.SkillLevelDictionary(), data.SkillExpDictionary(), index, exp) &&
        IsPossibleSkillLevelUpper(index))
        SummonItems::Raise(Context(), eAttentionType::Skill);
}

// ---- level-ups ------------------------------------------------------------------------------------

bool PlayerSkill::IsPossibleSkillLevelUpper(std::int64_t index) const
{
    return Utility::IsPossibleSummonItemLevelUpper(Data().SkillExpDictionary(), Data().SkillLevelDictionary(),
                                                   index, DataManager::Get<SkillTable>().KeyArray());
}

bool PlayerSkill::SkillLevelUpper(std::int64_t index)
{
    return Utility::SummonItemLevelUpper(Data().SkillExpDictionary(), Data().SkillLevelDictionary(), index,
                                         DataManager::Get<SkillTable>().KeyArray());
}

std::vector<UpgradeResultStruct> PlayerSkill::AutoLevelUpperSkill()
{
    return Utility::AllLevelUpperSummonContents(eSummonType::Skill, DataManager::Get<SkillTable>().KeyArray(),
                                                Data().SkillExpDictionary(), Data().SkillLevelDictionary(),
                                                SummonLevelRagneStruct::Null);
}
