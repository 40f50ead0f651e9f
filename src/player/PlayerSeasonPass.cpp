/*
 * Turns saved season experience into a pass level, and that level into claimable reward rows,
 * quest payouts and red dots. Experience enters through SetSeasonExp, which writes the save,
 * derives the level again and only then raises the events, so listeners read the new state. Quest
 * progress arrives through OnBroadcastQuestEvent and is turned into experience by ClearQuest.
 * Claims are kept in the save as bit masks and flags, while the level and the pool of undrawn
 * quests live in memory and are rebuilt by the constructor.
 */
#include "player/PlayerSeasonPass.h"

#include "data/SeasonQuestTable.h"
#include "data/SeasonRewardTable.h"
#include "data/SeasonTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "player/AttentionLink.h"
#include "player/ResultViewLink.h"
#include "player/SnapshotDataProperty.h"
#include "player/SoundLink.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr int RewardSound = 10004;

bool IsRewardBox(eAssetType type)
{
    return type == eAssetType::RewardBox1 || type == eAssetType::RewardBox2 || type == eAssetType::RewardBox3;
}

// The mask bit of a pass level: level 3 gives 1 << 3 = 8, so levels 1 to 30 use bits 1 to 30 and
// bit 0 stays unused. Callers check the range first, since a negative or too large shift is
// undefined.
std::int64_t Bit(std::int64_t order)
{
    return std::int64_t{1} << order;
}

} // namespace

PlayerSeasonPass::PlayerSeasonPass(SnapshotDataProperty& owner) : PlayerData(owner)
{
    // The level is not saved, so it has to be derived before any other method reads it.
    ComputeLevel();
    ResetUnUsedHash();
}

// ---- level ----------------------------------------------------------------------------------------

void PlayerSeasonPass::ComputeLevel()
{
    // A damaged save with negative or huge experience reads as the nearest end.
    const std::int64_t exp =
        std::clamp<std::int64_t>(Data().SeasonExp(), 0, std::numeric_limits<std::int32_t>::max());
    // Levels count from 1: 45 experience is 45 / 20 + 1 = level 3 with 5 left over, and 580 is 580
    // / 20 + 1 = level 30, where it stops.
    _seasonLevel = static_cast<int>(std::min<std::int64_t>(exp / ExpPerLevel + 1, MaxSeasonLevel));
    // At the top level the remainder is pinned to 20; the plain modulo would fall back to 0 at 600
    // experience.
    _remainderExp =
        _seasonLevel == MaxSeasonLevel ? static_cast<int>(ExpPerLevel) : static_cast<int>(exp % ExpPerLevel);
}

// Adds to the saved total rather than replacing it. An amount too small for a new level still
// raises OnChangedExp.
void PlayerSeasonPass::SetSeasonExp(std::int64_t exp)
{
    SnapshotData& data = Data();
    data.SetSeasonExp(data.SeasonExp() + exp);
    // Kept before ComputeLevel overwrites it, as both the rows to announce and the red dot refresh
    // depend on the difference.
    const int old = _seasonLevel;
    ComputeLevel();
    // From the old level's own row on, as the track always redrew it.
    if (_seasonLevel > old)
    {
        // Rows count from 0, so a rise from level 3 to level 5 raises rows 2, 3 and 4.
        for (std::int64_t row = old - 1; row <= _seasonLevel - 1; ++row)
            OnChangedContents.Raise(row);
    }
    OnChangedExp.Raise();
    // From level 30 on, added experience is bonus experience, so the bonus has to be announced
    // even though the level stands still.
    if (_seasonLevel == MaxSeasonLevel)
        OnChangedBonus.Raise();
    if (_seasonLevel != old)
        RefreshSeasonPassAttentionState();
}

// The methods called here read IsPremiumPass but none of them sets it, so it must already be true
// for the premium rows and the weekly quests to count.
void PlayerSeasonPass::StartSeasonPass()
{
    SetSeasonExp(PremiumPassExp);
    // SetSeasonExp announces rows from the old level on at most, but the pass also changes the
    // premium side of the lower rows, so each row reached is raised.
    for (std::int64_t row = 0; row <= _seasonLevel - 1; ++row)
        OnChangedContents.Raise(row);
    RefreshSeasonPassAttentionState();
    // Without the pass the weekly quests are in NonePremiumPass and are passed over, so the
    // attendance sent by WeeklyChanged did not reach them. It is counted here instead.
    OnBroadcastQuestEvent(eSeasonQuestMissionType::WeeklyAttendance, 1);
}

// ---- rewards --------------------------------------------------------------------------------------

eSeasonPassRewardState PlayerSeasonPass::GetSeasonPassRewardState(eSeasonPassType type,
                                                                  std::int64_t order) const
{
    // Besides locking the levels not reached, this keeps the order within 1 to 30 for the shifts
    // in Bit.
    if (order < 1 || _seasonLevel < order)
        return eSeasonPassRewardState::ImpossibleTake;
    const SnapshotData& data = Data();
    switch (type)
    {
    case eSeasonPassType::Normal:
        return (data.SeasonNormalRewardTakeMask() & Bit(order)) != 0 ? eSeasonPassRewardState::Taked
                                                                     : eSeasonPassRewardState::PossibleTake;
    case eSeasonPassType::Premium:
        if (!data.IsPremiumPass())
            return eSeasonPassRewardState::ImpossibleTake;
        return (data.SeasonPremiumRewardTakeMask() & Bit(order)) != 0 ? eSeasonPassRewardState::Taked
                                                                      : eSeasonPassRewardState::PossibleTake;
    }
    return eSeasonPassRewardState::ImpossibleTake;
}

void PlayerSeasonPass::RequestReward(eSeasonPassType type, std::int64_t order)
{
    // One test covers the range, the level reached, the pass and an earlier claim, so the code
    // below may use the order without checking it again.
    if (GetSeasonPassRewardState(type, order) != eSeasonPassRewardState::PossibleTake)
        return;
    SnapshotData& data = Data();
    // Premium row 1 takes its reward from the selected season in SeasonTable, so it follows the
    // season; other rows are looked up by track and level in SeasonRewardTable.
    const bool seasonReward = type == eSeasonPassType::Premium && order == 1;
    eAssetType rewardType = eAssetType::Gem;
    std::int64_t rewardValue = 0;
    // The reward is looked up before the row is marked, so a row without reward stays claimable.
    if (seasonReward)
    {
        const Data::SeasonData* season = DataManager::Get<SeasonTable>().Item(data.SelectSeason());
        if (season == nullptr)
        {
            engine::Log::Warning("season reward not given: there is no season {}", data.SelectSeason());
            return;
        }
        rewardType = season->RewardType;
        rewardValue = season->RewardValue;
    }
    else
    {
        const Data::SeasonRewardData* row = DataManager::Get<SeasonRewardTable>().Item(type, order);
        if (row == nullptr)
        {
            engine::Log::Warning("season reward not given: track {} has no reward at level {}",
                                 static_cast<int>(type), order);
            return;
        }
        rewardType = row->RewardType;
        rewardValue = row->RewardValue;
    }

    // Marked before the asset is granted, so a second request made during the grant finds the row
    // already taken.
    if (type == eSeasonPassType::Normal)
        data.SetSeasonNormalRewardTakeMask(data.SeasonNormalRewardTakeMask() | Bit(order));
    else
        data.SetSeasonPremiumRewardTakeMask(data.SeasonPremiumRewardTakeMask() | Bit(order));
    PlaySound(RewardSound);

    AddAssetReward(rewardType, {rewardValue});
    ResultViewLink* results = Context().ResultView;
    if (results != nullptr)
    {
        // A character goes to its own result view, and reward boxes open no pass result here.
        if (rewardType == eAssetType::Character)
            results->ViewCharacterResult(rewardValue);
        else if (!IsRewardBox(rewardType))
            results->ViewPassResult(rewardType, rewardValue);
    }
    OnChangedContents.Raise(order - 1);
    RefreshSeasonPassAttentionState();
}

std::int64_t PlayerSeasonPass::BonusExp() const
{
    // With 640 experience and one box taken this is 640 - 20 * 1 - 580 = 40, enough for two more
    // boxes.
    return Data().SeasonExp() - ExpPerLevel * Data().SeasonBonusCount() - MaxLevelExp;
}

void PlayerSeasonPass::RequestBonusReward()
{
    SnapshotData& data = Data();
    // The level test alone is not enough: from 580 to 599 experience the level is 30 but BonusExp
    // is still below 20.
    if (_seasonLevel < MaxSeasonLevel || BonusExp() < ExpPerLevel || data.SeasonBonusCount() >= MaxBonusCount)
        return;
    PlaySound(RewardSound);
    AddAssetReward(eAssetType::RewardBox2, {0});
    // Counting the box is what spends the experience: SeasonExp stays as it is and BonusExp falls
    // by 20.
    data.SetSeasonBonusCount(data.SeasonBonusCount() + 1);
    OnChangedBonus.Raise();
}

// ---- quests ---------------------------------------------------------------------------------------

const Data::SeasonQuestData* PlayerSeasonPass::Quest(std::int64_t slot) const
{
    const SeasonQuestTable* table = DataManager::Find<SeasonQuestTable>();
    // The slot is checked before it indexes the saved array. Callers must expect null, also for a
    // slot whose id has no row in the table.
    if (table == nullptr || !IsSlot(slot))
        return nullptr;
    return table->Item(Data().SeasonQuestDic()[static_cast<std::size_t>(slot)]);
}

eSeasonQuestState PlayerSeasonPass::GetSeasonPassQuestState(std::int64_t slot) const
{
    // An empty slot, a bad slot number or a missing table reads as Progressing, so it can never be
    // claimed. Code that counts progress has to rule these cases out itself.
    const Data::SeasonQuestData* quest = Quest(slot);
    if (quest == nullptr)
        return eSeasonQuestState::Progressing;
    const SnapshotData& data = Data();
    const auto at = static_cast<std::size_t>(slot);
    // Tested before the claimed flag, so without the pass a weekly quest reads NonePremiumPass
    // whatever its progress.
    if (quest->Type == eSeasonQuestType::Weekly && !data.IsPremiumPass())
        return eSeasonQuestState::NonePremiumPass;
    if (data.SeasonQuestRewardStateDic()[at])
        return eSeasonQuestState::Completed;
    return data.SeasonQuestStateDic()[at] < quest->ConditionAmount ? eSeasonQuestState::Progressing
                                                                   : eSeasonQuestState::PossibleComplete;
}

void PlayerSeasonPass::OnBroadcastQuestEvent(eSeasonQuestMissionType type, std::int64_t count)
{
    SnapshotData& data = Data();
    for (std::int64_t slot = 0; slot < QuestSlotCount; ++slot)
    {
        const auto at = static_cast<std::size_t>(slot);
        const Data::SeasonQuestData* quest = Quest(slot);
        if (data.SeasonQuestDic()[at] == 0 || quest == nullptr || quest->ConditionType != type ||
            GetSeasonPassQuestState(slot) != eSeasonQuestState::Progressing)
            continue;
        // The last step may overshoot: 4 of 5 plus 3 gives 7. After that the quest is no longer
        // Progressing, so later events leave it alone.
        data.SeasonQuestStateDic()[at] += count;
        OnChangedQuestState.Raise(slot);
        if (GetSeasonPassQuestState(slot) == eSeasonQuestState::PossibleComplete)
        {
            // Reaching a goal can only turn these dots on, so they are raised directly without
            // scanning the other slots and rewards.
            RaiseAttention(eAttentionType::SeasonPass, true);
            RaiseAttention(eAttentionType::SeasonPass_Quest, true);
        }
    }
}

void PlayerSeasonPass::ClearQuest(std::int64_t slot)
{
    if (GetSeasonPassQuestState(slot) != eSeasonQuestState::PossibleComplete)
        return;
    // Not null here, because a slot without a quest would have read Progressing above.
    const Data::SeasonQuestData* quest = Quest(slot);
    PlaySound(RewardSound);
    SetSeasonExp(quest->RewardExp);
    Data().SeasonQuestRewardStateDic()[static_cast<std::size_t>(slot)] = true;
    OnChangedQuestState.Raise(slot);
    // SetSeasonExp may have refreshed the dots while this quest was still unclaimed, so they are
    // worked out again now that its flag is set.
    RefreshSeasonPassAttentionState();
}

// Returns positions in _unUsedIndexHash, not quest ids, so the result holds only until the pool
// changes. With `others` true, quests held by other slots are admitted; with false they are left
// out. The quest this slot itself holds is not excluded in either case.
std::vector<std::size_t> PlayerSeasonPass::Candidates(std::int64_t slot, eSeasonQuestType type,
                                                      bool others) const
{
    std::vector<std::size_t> found;
    const SeasonQuestTable* table = DataManager::Find<SeasonQuestTable>();
    if (table == nullptr)
        return found;
    const auto& held = Data().SeasonQuestDic();
    for (std::size_t i = 0; i < _unUsedIndexHash.size(); ++i)
    {
        const std::int64_t id = _unUsedIndexHash[i];
        const Data::SeasonQuestData* quest = table->Item(id);
        if (id == 0 || quest == nullptr || quest->Type != type)
            continue;
        bool heldElsewhere = false;
        for (std::size_t s = 0; s < held.size(); ++s)
            heldElsewhere = heldElsewhere || (static_cast<std::int64_t>(s) != slot && held[s] == id);
        if (others || !heldElsewhere)
            found.push_back(i);
    }
    return found;
}

void PlayerSeasonPass::GenerateNewQuest(std::int64_t slot, eSeasonQuestType type)
{
    if (!IsSlot(slot))
    {
        engine::Log::Warning("no season quest drawn: there is no quest slot {}", slot);
        return;
    }
    SnapshotData& data = Data();
    const auto at = static_cast<std::size_t>(slot);
    std::vector<std::size_t> candidates = Candidates(slot, type, true);
    if (candidates.empty())
    {
        // Every quest of the kind was drawn: the pool starts over, and a quest another slot holds
        // is drawn only when nothing else is left.
        ResetUnUsedHash();
        candidates = Candidates(slot, type, false);
        if (candidates.empty())
            candidates = Candidates(slot, type, true);
    }
    // Progress returns to 0 even when no quest is found below. The claimed flag is not touched
    // here; DailyChanged and WeeklyChanged clear it.
    data.SeasonQuestStateDic()[at] = 0;
    if (DataManager::Find<SeasonQuestTable>() == nullptr)
    {
        // A world without the season quest table (tools, small test worlds) has no quests to draw.
        engine::Log::Info("season quest slot {} left empty: no season quest table is loaded", slot);
        data.SeasonQuestDic()[at] = 0;
        return;
    }
    if (candidates.empty())
    {
        engine::Log::Warning("season quest slot {} left empty: the season quest table has no {} quest", slot,
                             type == eSeasonQuestType::Daily ? "daily" : "weekly");
        data.SeasonQuestDic()[at] = 0;
        return;
    }
    const std::size_t pick =
        candidates[static_cast<std::size_t>(_random.Range(0, static_cast<int>(candidates.size())))];
    // The id is copied out before the erase, which shifts the later positions and makes the
    // candidate list stale.
    data.SeasonQuestDic()[at] = _unUsedIndexHash[pick];
    _unUsedIndexHash.erase(_unUsedIndexHash.begin() + static_cast<std::ptrdiff_t>(pick));
}

void PlayerSeasonPass::DailyChanged()
{
    for (std::int64_t slot = 0; slot < FirstWeeklySlot; ++slot)
    {
        GenerateNewQuest(slot, eSeasonQuestType::Daily);
        // Without this, a new quest in a slot whose last quest was claimed would read Completed at
        // once.
        Data().SeasonQuestRewardStateDic()[static_cast<std::size_t>(slot)] = false;
    }
}

void PlayerSeasonPass::WeeklyChanged()
{
    for (std::int64_t slot = FirstWeeklySlot; slot < QuestSlotCount; ++slot)
    {
        GenerateNewQuest(slot, eSeasonQuestType::Weekly);
        Data().SeasonQuestRewardStateDic()[static_cast<std::size_t>(slot)] = false;
    }
    // Sent after the draws, since GenerateNewQuest would set attendance counted earlier back to 0,
    // and after the flags are cleared, since a Completed slot takes no progress.
    OnBroadcastQuestEvent(eSeasonQuestMissionType::WeeklyAttendance, 1);
}

void PlayerSeasonPass::ResetUnUsedHash()
{
    const SeasonQuestTable* table = DataManager::Find<SeasonQuestTable>();
    if (table == nullptr)
        return;
    for (const auto& [id, quest] : table->GetSeasonData())
    {
        // Only missing ids are added, so a quest still in the pool is not doubled and does not
        // become likelier to be drawn. Both kinds are refilled together: when the daily quests run
        // out, weekly ones already drawn come back too.
        if (std::ranges::find(_unUsedIndexHash, id) == _unUsedIndexHash.end())
            _unUsedIndexHash.push_back(id);
    }
}

// ---- red dots -------------------------------------------------------------------------------------

void PlayerSeasonPass::RefreshSeasonPassAttentionState()
{
    // Both results are taken before they are joined. Calling the two inside one || would skip the
    // reward refresh whenever a quest is claimable and leave that dot stale.
    const bool quest = RefreshQuestBadgeAttentionState_returnAttentionOn();
    const bool reward = RefreshRewardBadgeAttentionState_returnAttentionOn();
    RaiseAttention(eAttentionType::SeasonPass, quest || reward);
}

bool PlayerSeasonPass::RefreshQuestBadgeAttentionState_returnAttentionOn()
{
    bool on = false;
    for (std::int64_t slot = 0; slot < QuestSlotCount && !on; ++slot)
        on = GetSeasonPassQuestState(slot) == eSeasonQuestState::PossibleComplete;
    RaiseAttention(eAttentionType::SeasonPass_Quest, on);
    return on;
}

bool PlayerSeasonPass::RefreshRewardBadgeAttentionState_returnAttentionOn()
{
    const bool premium = Data().IsPremiumPass();
    bool on = false;
    for (std::int64_t order = 1; order <= MaxSeasonLevel && !on; ++order)
    {
        // Levels not reached yet read ImpossibleTake, so the loop may run to 30. It stops at the
        // first row that can be claimed.
        on = GetSeasonPassRewardState(eSeasonPassType::Normal, order) ==
                 eSeasonPassRewardState::PossibleTake ||
             (premium && GetSeasonPassRewardState(eSeasonPassType::Premium, order) ==
                             eSeasonPassRewardState::PossibleTake);
    }
    RaiseAttention(eAttentionType::SeasonPass_Reward, on);
    return on;
}

void PlayerSeasonPass::PlaySound(int soundIndex) const
{
    if (Context().Sound != nullptr)
        Context().Sound->PlaySFXMusic(soundIndex);
}

void PlayerSeasonPass::RaiseAttention(eAttentionType type, bool on) const
{
    if (Context().Attention != nullptr)
        Context().Attention->RaiseAttention(type, on);
}
