#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "player/IdleRewardStruct.h"
#include "player/PlayerContext.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDocument.h"
#include "player/SnapshotField.h"

#include <bitset>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class PlayerAdvertisement;
class PlayerAnalytics;
class PlayerAttendance;
class PlayerBless;
class PlayerCharacters;
class PlayerCloudMessage;
class PlayerCoupon;
class PlayerDailyQuest;
class PlayerDailyReward;
class PlayerEncyclopedia;
class PlayerEquipment;
class PlayerMastery;
class PlayerParnter;
class PlayerPlunder;
class PlayerPurchasing;
class PlayerRelic;
class PlayerResearch;
class PlayerSeasonPass;
class PlayerSkill;
class PlayerTrait;
class PlayerTreasure;

// The one owner of the player's save: the live record, the shadow copy of it as of the last upload set,
// and the 21 player modules. It works out which fields changed since the last upload, rolls days and
// weeks over, and gives the content screens their keys and levels.
class SnapshotDataProperty
{
public:
    // The fields of an upload: property name to its document value, in a fixed group order.
    using ChangeSet = SnapshotDocument::Json;

    // An owner without records and modules.
    explicit SnapshotDataProperty(PlayerContext context = {});
    ~SnapshotDataProperty();
    SnapshotDataProperty(const SnapshotDataProperty&) = delete;
    SnapshotDataProperty& operator=(const SnapshotDataProperty&) = delete;

    // ---- records ----
    // The live record; every module and screen reaches the save through it.
    SnapshotData& Data() const { return *_data; }
    bool HasData() const { return _data != nullptr; }
    // Initialize has built every module.
    bool HasModules() const { return analytics_ != nullptr; }
    // Adopts a record read from the cloud; the shadow copy is taken from it first, so the first upload
    // set holds exactly what changed after the load.
    void SetData(std::unique_ptr<SnapshotData> data);
    // Starts a brand-new account: a new shadow copy, then a new live record.
    void New();
    // The stamp the adopted record was saved with, before any rollover moved it; none for a new
    // record. What a written save holds is told by it (see PlayerPurchasing::GrantPaid).
    const std::optional<DateTime>& SavedCommitDate() const { return _savedCommitDate; }

    // ---- set-up ----
    // Builds the modules, rolls day and week over, seeds the first plunder building's date, gives the
    // update gift and hooks the per-frame day check. Runs after New or SetData.
    void Initialize();
    // Records the player's consent (or its withdrawal) in the save and the device preferences, then
    // raises OnConsentChanged so that the services learn the player's id, or forget it, at once.
    void ConsentedPrivacyPolicy();
    void DeclinedPrivacyPolicy();
    engine::Event<bool> OnConsentChanged;

    // ---- clocks ----
    // One frame while the cloud connection is up: the blessings, the reward box countdown and the
    // cooldown buff advance by the engine's frame time. The online layer calls it every such frame.
    void OnConnectedUpdate(float engineDeltaTime);

    // ---- uploads ----
    // Writes a change set over the one an earlier upload left: an entry whose name comes again, in
    // the same place among the others, is kept with the storage of its value, so that the uploads
    // of a running game, which mostly carry the same fields, allocate little. Entries not reached
    // again are dropped by Finish.
    class ChangeSetFill
    {
    public:
        explicit ChangeSetFill(ChangeSet& set);
        // The value to write under `name`, after the names given so far.
        ChangeSet& Next(std::string_view name);
        std::size_t Count() const { return count_; }
        void Finish();

    private:
        ChangeSet::object_t& set_;
        ChangeSet::object_t::iterator next_;
        std::size_t count_ = 0;
    };

    // Every field that differs from the shadow copy (and every field handed back by
    // RestoreChangeParameters or SendWithNextSet), under its property name; the shadow copy then
    // matches the live record. Empty when nothing changed.
    ChangeSet GetChangeParameters();
    // The same set, through `fill` (not finished, so that the uploader can add its own fields).
    void GetChangeParameters(ChangeSetFill& fill);
    // Hands back a set that could not be delivered: its fields go out again with the next set, with the
    // values they have then. Names that are no property (the uploader's "CommitDate") are ignored.
    void RestoreChangeParameters(const ChangeSet& failed);
    // Fields that go out with the next set although the live record and the shadow copy agree: those
    // that a read of the document repaired, so the stored document gets the repaired values.
    void SendWithNextSet(const std::vector<SnapshotField>& fields);

    // ---- day and week rollover ----
    void OnDayChanged();
    void OnWeekChanged();

    // ---- content keys and levels (0, nothing or None for modes without keys) ----
    std::int64_t GetContentsKeyCount(eContentsType type) const;
    void SetContentsKeyCount(eContentsType type, std::int64_t count);
    std::int64_t GetContentsBonusKeyCount(eContentsType type) const;
    void SetContentsBonusKeyCount(eContentsType type, std::int64_t count);
    std::int64_t GetContentsSelectLevel(eContentsType type) const;
    void SetContentsSelectLevel(eContentsType type, std::int64_t level);
    std::int64_t GetContentsChallengeLevel(eContentsType type) const;
    eContentsKeyState IsContainsContentsKey(eContentsType type) const;
    // Turns one bonus key into an entry key when no entry key is left.
    void RequestTransitionKey(eContentsType type);

    // ---- idle reward ----
    // The reward for the whole minutes since IdleRewardDate, at most 12 hours; none when the device
    // clock is behind that date.
    IdleRewardStruct GetIdleReward() const;
    // Starts the bonus timer again and gives the fixed 6 hours' worth.
    IdleRewardStruct GetIdleBonusReward();
    // Adds a reward's gold, trait points and equipment to the record.
    void SetIdleReward(const IdleRewardStruct& reward);

    // ---- modules (built by Initialize) ----
    PlayerParnter& Partner() const { return *partner_; }
    PlayerEquipment& Equipment() const { return *equipment_; }
    PlayerSkill& Skill() const { return *skill_; }
    PlayerMastery& Mastery() const { return *mastery_; }
    PlayerBless& Bless() const { return *bless_; }
    PlayerCloudMessage& CloudMessage() const { return *cloudMessage_; }
    PlayerCharacters& Characters() const { return *characters_; }
    PlayerTrait& Trait() const { return *trait_; }
    PlayerRelic& Relic() const { return *relic_; }
    PlayerEncyclopedia& Encyclopedia() const { return *encyclopedia_; }
    PlayerTreasure& Treasure() const { return *treasure_; }
    PlayerDailyQuest& DailyQuest() const { return *dailyQuest_; }
    PlayerAdvertisement& Advertisement() const { return *advertisement_; }
    PlayerResearch& Research() const { return *research_; }
    ::PlayerCoupon& PlayerCoupon() const { return *playerCoupon_; }
    PlayerDailyReward& DailyReward() const { return *dailyReward_; }
    PlayerPlunder& Plunder() const { return *plunder_; }
    PlayerSeasonPass& SeasonPass() const { return *seasonPass_; }
    PlayerPurchasing& Purchasing() const { return *purchasing_; }
    PlayerAttendance& Attendance() const { return *attendance_; }
    PlayerAnalytics& Analytics() const { return *analytics_; }

    const PlayerContext& Context() const { return context_; }
    // The current UTC time of the game clock.
    DateTime UtcNow() const;

private:
    // The per-frame check of the day change.
    void OnUpdateDayCheck();
    bool IsNewDay(DateTime today) const;
    bool IsNewWeek(DateTime today) const;
    DateTime Today() const;
    void GiveVersionGift();

    void Track(ChangeSetFill& changes, SnapshotField field, bool same);
    void AddChangePlayerData(ChangeSetFill& changes);
    void AddChangeDateTime(ChangeSetFill& changes);
    void AddChangeBlessData(ChangeSetFill& changes);
    void AddChangeConetnsData(ChangeSetFill& changes);
    void AddChangePreferenceData(ChangeSetFill& changes);
    void AddChangeContentsData(ChangeSetFill& changes);
    void AddChangeCharacterData(ChangeSetFill& changes);
    void AddChangeBonusData(ChangeSetFill& changes);
    void AddChangeMasteryData(ChangeSetFill& changes);
    void AddChangeResearchData(ChangeSetFill& changes);
    void AddChangeTraitData(ChangeSetFill& changes);
    void AddChangeStatusData(ChangeSetFill& changes);
    void AddChangeEquipment(ChangeSetFill& changes);
    void AddChangeSkillData(ChangeSetFill& changes);
    void AddChangePartnerData(ChangeSetFill& changes);
    void AddChangeRelicData(ChangeSetFill& changes);
    void AddChangeTreasureData(ChangeSetFill& changes);
    void AddChangeEncyclopediaData(ChangeSetFill& changes);
    void AddChangeDailyQuestsData(ChangeSetFill& changes);
    void AddChangeLibraryData(ChangeSetFill& changes);
    void AddChangePlunderData(ChangeSetFill& changes);
    void AddChangeSeasonPass(ChangeSetFill& changes);
    void AddChangeRouletteData(ChangeSetFill& changes);
    void AddChangeAttendanceData(ChangeSetFill& changes);
    void AddChangeConsentPreferences(ChangeSetFill& changes);

    PlayerContext context_;
    std::unique_ptr<SnapshotData> _prevData;
    std::unique_ptr<SnapshotData> _data;
    std::optional<DateTime> _savedCommitDate;
    // Fields of failed uploads, sent again with the next set.
    std::bitset<SnapshotFieldCount> pending_;
    engine::Connection dayCheck_;

    std::unique_ptr<PlayerParnter> partner_;
    std::unique_ptr<PlayerEquipment> equipment_;
    std::unique_ptr<PlayerSkill> skill_;
    std::unique_ptr<PlayerMastery> mastery_;
    std::unique_ptr<PlayerBless> bless_;
    std::unique_ptr<PlayerCloudMessage> cloudMessage_;
    std::unique_ptr<PlayerCharacters> characters_;
    std::unique_ptr<PlayerTrait> trait_;
    std::unique_ptr<PlayerRelic> relic_;
    std::unique_ptr<PlayerEncyclopedia> encyclopedia_;
    std::unique_ptr<PlayerTreasure> treasure_;
    std::unique_ptr<PlayerDailyQuest> dailyQuest_;
    std::unique_ptr<PlayerAdvertisement> advertisement_;
    std::unique_ptr<PlayerResearch> research_;
    std::unique_ptr<::PlayerCoupon> playerCoupon_;
    std::unique_ptr<PlayerDailyReward> dailyReward_;
    std::unique_ptr<PlayerPlunder> plunder_;
    std::unique_ptr<PlayerSeasonPass> seasonPass_;
    std::unique_ptr<PlayerPurchasing> purchasing_;
    std::unique_ptr<PlayerAttendance> attendance_;
    std::unique_ptr<PlayerAnalytics> analytics_;
};
