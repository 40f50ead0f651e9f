#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "player/PlayerData.h"
#include "player/PlunderIncomeSettlement.h"
#include "player/PlunderLevelUpResultStruct.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Data
{
class PlunderData;
class PlunderLevelData;
class PlunderQuestData;
} // namespace Data

// The plunder side mode. Eight buildings each produce a treasure currency and plunder experience
// per cycle while a character works there; the piles stop growing at a cap of two hours'
// production. Collected experience raises the plunder level (1 to 100), every level gained pays a
// reward, and a chain of quests asks for building and plunder levels.
//
// The four per-building values are cached, because the plunder screen reads them every frame; they
// are recomputed for one building when its level or character changes and for all eight when the
// module is built and after every plunder level gained. Nothing else refreshes them: the bought
// boosts and the characters' levels count as they were at those moments.
class PlayerPlunder : public PlayerData
{
public:
    // Seconds of production a storage holds.
    static constexpr double MAX_HOUR_FOR_STORING_ASSETS = 7200;
    // The storage factor 1 + 600 / 100 with the storage boost.
    static constexpr double MAX_STORAGE_PURCHASED_PERCENT = 600;
    // The income factor 1 + 150 / 100 with the income boost.
    static constexpr double REWARD_PURCHASED_PERCENT = 150;
    // Income and storage of a character whose bonus type matches the building's.
    static constexpr double MatchingCharacterFactor = 1.5;

    explicit PlayerPlunder(SnapshotDataProperty& owner);

    // ---- cached values of buildings 1 to 8 (0 for any other number) ----
    double GetMaxStorage(std::int64_t building) const;
    double GetRewardCycle(std::int64_t building) const;
    std::int64_t GetMaxExp(std::int64_t building) const;
    std::int64_t GetExpCycle(std::int64_t building) const;

    // ---- income over time ----
    // Settles a built building's income since its last-received date: with a character there, the
    // whole cycles elapsed add their income and experience, each pile capped (and kept at 0 or
    // more); without one the time is not counted. The piles and the date are written to the save
    // together. A saved date after now, or one that cannot be read, counts nothing, keeps the
    // piles and starts the date again from now. None for a building that is not built.
    std::optional<PlunderIncomeSettlement> SettleAccumulatedIncome(std::int64_t building);
    // Writes a built building's piles as the screen grew them, with the date set back by the seconds
    // already spent in the running cycle, so the next settlement neither counts the screen's cycles
    // again nor loses the cycle under way.
    void StoreAccumulatedIncome(std::int64_t building, double assets, std::int64_t exp, float gaugeSeconds);
    // After a collection: empty piles, date now.
    void ClearAccumulatedIncome(std::int64_t building);

    // ---- buildings ----
    // The treasure currency of the building's upgrades covers the cost at its level (0 while not
    // built); false when the upgrades are paid in anything else.
    bool IsAffordableToUpgrade(std::int64_t building) const;
    // Pays that cost.
    void OnCostTakenPlace(std::int64_t building);
    // Unlocks the building at level 1 with empty piles and its date set to now, or raises its level
    // by one; 0 and numbers that are no building are ignored.
    void PlunderBuildingLevelUp(std::int64_t building);
    // After the caller wrote the building's PlunderCharacters entry.
    void OnDisposedCharacterToBuilding(std::int64_t building);
    // After each plunder level gained: recomputes every building.
    void PlunderPlayerLevelUp();
    void CharacterSelectUI(bool isOpen);

    // ---- collection ----
    // `costType` names the treasure currency collected (any other kind adds nothing) and
    // `stackedExp` the plunder experience. `commitData` is taken for the screens' calls and has no
    // effect: the plunder screen schedules the upload when it closes.
    //
    // Collects at once without result panels; every level's reward is granted on the spot.
    void OnIncomeTakenPlaceWithoutResultUI(eAssetType costType, double cost, std::int64_t stackedExp,
                                           bool commitData, std::function<void()> OnCompletedCallback);
    // The same for several incomes at once, so a collection of all buildings loses none of them.
    void OnIncomeTakenPlaceWithoutResultUI(const std::vector<eAssetType>& incomeTypes,
                                           const std::vector<double>& Incomes, std::int64_t stackedExp,
                                           bool commitData, std::function<void()> OnCompletedCallback);
    // Frame-stepped: shows the income, then each level gained on its own panel, waiting while the
    // plunder panel is busy. Each level's reward is granted and its upload scheduled before its
    // panel shows, so closing (or never closing) the panel changes nothing. Run by the caller on a host that
    // outlives the screen; it stops by itself should this module be replaced meanwhile.
    engine::Routine OnIncomeTakenPlace(eAssetType costType, double cost, std::int64_t stackedExp,
                                       bool commitData, std::function<void()> OnCompletedCallback);
    // The same for several incomes at once (entry i of `Incomes` in the currency of entry i of
    // `incomeTypes`); between levels it also waits while a reward-box panel is shown.
    engine::Routine OnIncomeTakenPlace(std::vector<eAssetType> incomeTypes, std::vector<double> Incomes,
                                       std::int64_t stackedExp, bool commitData,
                                       std::function<void()> OnCompletedCallback);
    // Grants one level's reward: a building, treasure, gems, library tools or one reward box.
    void OnReceivedLevelUpReward(const PlunderLevelUpResultStruct& result);
    // The same for a result that is shown afterwards: a reward box is opened without being shown
    // and the copy returned carries its contents.
    PlunderLevelUpResultStruct GrantLevelUpReward(const PlunderLevelUpResultStruct& result);
    // The wait before the upload of a granted level reward.
    static constexpr float CommitDelay = 1.0f;

    // ---- quests ----
    // Whether the current quest's condition holds; false past the last quest.
    bool IsPlunderQuestCompletable() const;
    // Plunder1..Plunder8: that building is built at `value` or above; other types: false.
    bool QuestConditionCheck_BuildingTypeValue(ePlunderQuestType type, std::int64_t value) const;
    // Shows and grants the current quest's reward and moves on to the next quest.
    void OnPlunderQuestCompleted();
    void TakeRewardFromQuestCompletence(const Data::PlunderQuestData& row);
    // The asset a reward is shown as: the treasure metals, gems, and library tools for the rest.
    static eAssetType GetQuestRewardAssetType(ePlunderRewardType type);

    // ---- events ----
    // (building) its level or character changed; the module's own handler recomputes it first.
    engine::Event<std::int64_t> OnBuildingStatChanged;
    // (building) it was unlocked.
    engine::Event<std::int64_t> OnBuildingBecomeAvailableEvent;
    // The plunder level rose; the module's own handler recomputes buildings 1 to 8 in order.
    engine::Event<> OnPlayerPlunderLevelChanged;
    engine::Event<> OnBuildingStatChanged_UIEvent;
    engine::Event<> OnBuildingQuestCompleted_UIEvent;
    engine::Event<> OnCharacterSelectUIEnabled;
    engine::Event<> OnCharacterSelectUIDisabled;

private:
    // The result of one step of applying experience to the plunder level.
    enum class LevelStepResult
    {
        Done,
        LevelGained,
    };

    // ---- factors of the cached values ----
    double GetPurchasedStoargePercent() const;
    double GetPurchasedRewardPercent() const;
    double GetIncreasePercentByCharacterType(const Data::PlunderData& row, std::int64_t character) const;
    double GetIncreasePercentByPlayerPlunderLevel() const;
    double GetDecreaseValueByCharacterLevel(const Data::PlunderData& row, std::int64_t character,
                                            double value) const;

    // Handlers of the module's own events.
    void CacheDatas(std::int64_t building);
    void RecacheAllBuildings();

    // Adds collected experience to the saved bar, which may fill past its level until the level
    // steps are taken: a quit while the panels show loses none of it.
    void AddExperience(std::int64_t exp);
    // Takes the next level the bar holds, keeping the rest on it; the reward is the caller's.
    LevelStepResult ApplyLevelStep();
    // The reward of reaching the current level.
    PlunderLevelUpResultStruct CurrentLevelReward() const;
    void AddIncome(eAssetType type, double amount);
    void AddIncomes(const std::vector<eAssetType>& types, const std::vector<double>& amounts);
    // The level steps of a collection without panels, each reward granted at once.
    void ApplyExperienceAtOnce(std::int64_t stackedExp);
    engine::Routine ShowLevelUps(bool waitForRewardBoxes, std::function<void()> onCompleted);
    bool IsPanelBusy(bool withRewardBoxes) const;

    const Data::PlunderData* Building(std::int64_t building) const;
    // The upgrade cost at the building's level; none unless it is paid in a treasure currency.
    std::optional<double> UpgradeCost(std::int64_t building) const;
    // The building's saved level; none while it is not built.
    std::optional<std::int64_t> BuildingLevel(std::int64_t building) const;
    std::int64_t CharacterAt(std::int64_t building) const;
    DateTime UtcNow() const;
    void PlaySound(int index) const;

    // Expires with the module; the collection routines hold it weakly.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
    std::map<std::int64_t, double> _maxStorageDataDictionary;
    std::map<std::int64_t, double> _rewardDataDictionary;
    std::map<std::int64_t, std::int64_t> _maxEXPDataDictionary;
    std::map<std::int64_t, std::int64_t> _expDataDictionary;
};
