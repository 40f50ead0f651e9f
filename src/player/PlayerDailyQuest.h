#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Data
{
struct DailyQuestData;
}

// Today's daily quests. Each UTC day a fresh set is drawn from the daily quest table, one quest from
// every block of ten rows; kills, stage clears, summons, watched ads and claimed quests advance them,
// and a finished quest's reward is taken once. The daily quest screen prepares the module when it is
// first set up; until then no quest is selected and progress is not counted.
class PlayerDailyQuest : public PlayerData
{
public:
    explicit PlayerDailyQuest(SnapshotDataProperty& owner);

    // ---- set-up ----
    // Prepares today's quests and starts counting progress; a second call only prepares again.
    void Initialize();
    // On a new UTC day (or when nothing was drawn yet) draws a new set, clearing yesterday's
    // progress and claims; otherwise takes today's unclaimed quests back from the save.
    void Redraw();

    // ---- progress and rewards ----
    // Adds `count` to every unfinished quest of the kind today, each capped at its goal; nothing when
    // no quest of the kind is drawn today.
    void TriggerQuestProgress(eDailyQuestType type, std::int64_t count = 1);
    // Pays a finished, unclaimed quest of today's set and records the claim.
    void OnReceivedQuestReward(eDailyQuestType type, const std::string& index);

    // ---- bonus quests ----
    // A bonus quest's ad was watched: its claim is open for the rest of the day's set. Kept here,
    // per day, and never on the shared table row; not saved, so a restart asks for the ad again.
    void UnlockBonus(const std::string& index);
    // The quest is a bonus quest whose ad has not been watched for today's set.
    bool NeedsAdvertisement(const Data::DailyQuestData& quest) const;

    // ---- badge ----
    // No finished quest waits to be claimed, other than ones behind an ad.
    bool ThereAreOnlyAdvertisementQuests() const;
    // Raises the badge event with ThereAreOnlyAdvertisementQuests.
    void RefreshAttentionIconState();

    // Today's unclaimed quests by kind, as index texts in draw order.
    const std::map<eDailyQuestType, std::vector<std::string>>& CurrentSelectedQuests() const
    {
        return _currentSelectedQuests;
    }

    // Progress reported (kind, count); the module's own handler applies it first.
    engine::Event<eDailyQuestType, std::int64_t> OnChangedQuestProgress;
    // Progress of a kind changed, for the screen.
    engine::Event<eDailyQuestType> OnChangedQuestProgressUI;
    // The badge: true when only ad-locked quests (or none) are claimable.
    engine::Event<bool> OnChangedRemainedQuestsEvent_ForBadgeChange;
    // A quest's reward was taken (its index).
    engine::Event<std::int64_t> OnReceivedElementEvent_DeleteFromScannedArray;

private:
    void RedrawQuests();
    void Reload();
    void DrawOne(const std::vector<const Data::DailyQuestData*>& gathered);
    void OnChangedQuestProgressMethod(eDailyQuestType type, std::int64_t count);
    void GrantReward(const Data::DailyQuestData& quest);
    // The saved progress of a drawn quest; null for one not drawn today.
    std::int64_t* Progress(std::string_view index) const;

    std::map<eDailyQuestType, std::vector<std::string>> _currentSelectedQuests;
    std::set<std::string, std::less<>> _unlockedBonus;
    engine::Connection _progressHook;
};
