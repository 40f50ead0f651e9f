#pragma once

#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <vector>

namespace Data
{
struct SeasonQuestData;
}

// The season pass: season experience raises the pass level from 1 to 30, one level per 20; each
// level opens a reward on the normal track and one on the premium track, which needs the premium
// pass. Five season quests, three daily and two weekly (the weekly ones need the pass too), give
// experience. Past level 30 every further 20 experience buys one bonus reward box, up to 50.
class PlayerSeasonPass : public PlayerData
{
public:
    static constexpr int MaxSeasonLevel = 30;
    static constexpr std::int64_t ExpPerLevel = 20;
    // The experience at which level 30 is reached.
    static constexpr std::int64_t MaxLevelExp = ExpPerLevel * (MaxSeasonLevel - 1);
    static constexpr std::int64_t MaxBonusCount = 50;
    static constexpr std::int64_t PremiumPassExp = 200;
    // Slots 0 to 2 hold daily quests, 3 and 4 weekly ones.
    static constexpr int QuestSlotCount = 5;
    static constexpr int FirstWeeklySlot = 3;

    explicit PlayerSeasonPass(SnapshotDataProperty& owner);

    // ---- level ----
    // 1 to 30.
    int SeasonLevel() const { return _seasonLevel; }
    // The experience shown inside the current level: 0 to 19, and 20 at level 30.
    int RemainderExp() const { return _remainderExp; }
    // Adds season experience; announces the reward rows a level rise opens.
    void SetSeasonExp(std::int64_t exp);
    // The premium pass was bought: 200 experience at once, and the premium track opens.
    void StartSeasonPass();

    // ---- rewards (order = pass level, 1 to 30) ----
    eSeasonPassRewardState GetSeasonPassRewardState(eSeasonPassType type, std::int64_t order) const;
    // Claims a row that can be taken now; premium row 1 is the season's own character.
    void RequestReward(eSeasonPassType type, std::int64_t order);
    // Experience past level 30 not yet spent on bonus boxes (negative below level 30).
    std::int64_t BonusExp() const;
    // One bonus box, at level 30 with 20 bonus experience and fewer than 50 boxes taken.
    void RequestBonusReward();

    // ---- quests ----
    // Counts progress on every running quest of the kind; a quest that reaches its goal lights the
    // red dots. Progress is not capped.
    void OnBroadcastQuestEvent(eSeasonQuestMissionType type, std::int64_t count);
    eSeasonQuestState GetSeasonPassQuestState(std::int64_t slot) const;
    // Claims a completed quest's experience.
    void ClearQuest(std::int64_t slot);
    // Draws a quest of the kind that has not been drawn since the pool was last filled.
    void GenerateNewQuest(std::int64_t slot, eSeasonQuestType type);
    // New daily quests in slots 0 to 2; called by the day change.
    void DailyChanged();
    // New weekly quests in slots 3 and 4, and a weekly attendance; called by the week change.
    void WeeklyChanged();
    // Puts every quest of the table back into the pool.
    void ResetUnUsedHash();

    // ---- red dots ----
    // SeasonPass: a quest or a reward can be claimed.
    void RefreshSeasonPassAttentionState();
    // SeasonPass_Quest: some slot can be claimed; returns it.
    bool RefreshQuestBadgeAttentionState_returnAttentionOn();
    // SeasonPass_Reward: some row of a track the player has can be claimed; returns it.
    bool RefreshRewardBadgeAttentionState_returnAttentionOn();

    // The season experience changed.
    engine::Event<> OnChangedExp;
    // A reward row changed its state; the row number from 0 (order - 1).
    engine::Event<std::int64_t> OnChangedContents;
    // A quest slot changed.
    engine::Event<std::int64_t> OnChangedQuestState;
    // The bonus experience or the bonus box count changed.
    engine::Event<> OnChangedBonus;

private:
    void ComputeLevel();
    static bool IsSlot(std::int64_t slot) { return slot >= 0 && slot < QuestSlotCount; }
    const Data::SeasonQuestData* Quest(std::int64_t slot) const;
    // Pool positions of quests of the kind; `others` leaves out the quests the other slots hold.
    std::vector<std::size_t> Candidates(std::int64_t slot, eSeasonQuestType type, bool others) const;
    void PlaySound(int soundIndex) const;
    void RaiseAttention(eAttentionType type, bool on) const;

    int _seasonLevel = 1;
    int _remainderExp = 0;
    // The quest ids that may still be drawn, in table order; memory only, full again at each start.
    std::vector<std::int64_t> _unUsedIndexHash;
};
