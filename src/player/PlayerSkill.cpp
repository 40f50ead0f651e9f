/*
 * Keeps the skills in the save: which are owned, how many copies each has gathered and which slots
 * they fill. Draws and grants add copies to the level and experience dictionaries through
 * SummonItems, and the level-up methods work on the same two dictionaries through Utility. The
 * Skill red dot is raised after the copies are stored, because the check behind it reads those
 * dictionaries. The slot array holds skill indexes, with 0 for an empty slot.
 */
#include "player/PlayerSkill.h"

#include "core/ClientConst.h"
#include "core/Utility.h"
#include "data/DrawSummonTable.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/SkillResetLink.h"
#include "player/SnapshotDataProperty.h"
#include "player/SoundLink.h"
#include "player/SummonItems.h"
#include "player/TooltipLink.h"

#include <algorithm>
#include <string>

// The base constructor already opens the slots the saved stage has passed, so the stage list and
// the badge are handed to it here.
PlayerSkill::PlayerSkill(SnapshotDataProperty& owner)
    : PlayerSlotContents(owner, SlotOpenStage, eAttentionType::Skill_Unlock)
{
}

// ---- slots ----------------------------------------------------------------------------------------

void PlayerSkill::ShowConditionForSlotActivation_Tooltip(int slot, const engine::Transform& anchor) const
{
    // The layout follows where the slot stands on the screen.
    ShowSlotTooltip(slot, anchor, ClientConst::SkillSlotToUnlockLocalizingKey(),
                    anchor.position().y > 0.0f ? TooltipLink::eTooltipType::ImageDescriptionRightTop
                                               : TooltipLink::eTooltipType::ImageDescriptionRightBottom);
}

bool PlayerSkill::SetSkillSlot(int slot, std::int64_t index)
{
    SnapshotData& data = Data();
    // The level dictionary is keyed by the index as text, and a key in it means the skill is
    // owned. Whether the slot is open is not tested here.
    if (slot < 0 || slot >= SlotCount || !data.SkillLevelDictionary().contains(std::to_string(index)))
        return false;
    auto& selected = data.SelectSkillArray();
    const auto other = std::ranges::find(selected, index);
    // Clearing the old place first keeps a skill in one slot at a time. The skill that stood in
    // the target slot is replaced, not swapped: with 7 and 9 in slots 0 and 1, putting 9 into slot
    // 0 leaves 9 and 0.
    if (other != selected.end())
        *other = 0;
    if (Context().Sound)
        Context().Sound->PlaySFXMusic(SlotSound);
    selected[static_cast<std::size_t>(slot)] = index;
    if (Context().SkillReset)
        Context().SkillReset->ResetSkillForMainCharacter(index);
    return true;
}

bool PlayerSkill::RemoveSkillSlot(int slot, std::int64_t changeIndex)
{
    // A replacement goes through SetSkillSlot and so has to be owned; only plain emptying is
    // handled below.
    if (changeIndex != 0)
        return SetSkillSlot(slot, changeIndex);
    if (slot < 0 || slot >= SlotCount)
        return false;
    Data().SelectSkillArray()[static_cast<std::size_t>(slot)] = 0;
    return true;
}

// ---- summons --------------------------------------------------------------------------------------

std::vector<SummonResultStruct> PlayerSkill::DrawSummonSkill(int count, bool isExpValid)
{
    SnapshotData& data = Data();
    std::vector<SummonResultStruct> results;
    // The odds are looked up once, from the experience before this summon, so the whole batch is
    // drawn at the same level even if its own experience reaches the next one.
    const Data::DrawSummonData* odds = DataManager::Get<DrawSummonTable>().GetDataToExp(data.SkillDrawEXP());
    if (odds == nullptr)
    {
        engine::Log::Warning("skill summon skipped: the summon table has no levels");
        return results;
    }
    SkillTable& skills = DataManager::Get<SkillTable>();
    bool levelUp = false;
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    results.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int draw = 0; draw < count; ++draw)
    {
        const std::int64_t index = skills.DrawIndex(odds->DrawGrade());
        const bool isNew =
            SummonItems::AddDrawnCopy(data.SkillLevelDictionary(), data.SkillExpDictionary(), index);
        // A first copy is not tested for a level-up. Once one drawn skill can rise, the rest need
        // no test, as the badge is raised once after the loop.
        levelUp = levelUp || (!isNew && IsPossibleSkillLevelUpper(index));
        results.emplace_back(eSummonType::Skill, index, isNew);
    }
    if (isExpValid)
        data.SetSkillDrawEXP(data.SkillDrawEXP() + count);
    if (levelUp)
        SummonItems::Raise(Context(), eAttentionType::Skill);
    SummonItems::RefreshQuest(Context(), eQuestType::SummonSkill);
    SummonItems::CountDailySummon(Owner(), isExpValid, count);
    return results;
}

std::vector<SummonResultStruct> PlayerSkill::DrawFreeSumonSkill()
{
    const std::int64_t size = Data().DrawSkillBonusLevel();
    // These draws count toward the summon level like paid ones. The size was read beforehand, so a
    // saved size of 10 draws 10 and the next size is worked out from that 10.
    std::vector<SummonResultStruct> results = DrawSummonSkill(static_cast<int>(size), true);
    Data().SetDrawSkillBonusLevel(SummonItems::NextFreeDrawSize(size));
    return results;
}

void PlayerSkill::AddExp(std::int64_t index, std::int64_t exp)
{
    // Checked before the dictionaries are touched, so an index the table lacks never enters the
    // save.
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
    // Reads the dictionaries through Record and changes nothing; SkillLevelUpper takes the same
    // arguments through Data and performs the step.
    return Utility::IsPossibleSummonItemLevelUpper(Record().SkillExpDictionary(),
                                                   Record().SkillLevelDictionary(), index,
                                                   DataManager::Get<SkillTable>().KeyArray());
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
