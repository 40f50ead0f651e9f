/*
 * Keeps the player's live save record beside a shadow copy of what was last put into a change set,
 * and turns their differences into uploads. SetData or New must supply both copies before
 * Initialize builds the feature modules, runs the day and week resets that are due and connects
 * the per-frame day check. Track compares field by field, writes what differs and moves the shadow
 * up at once. A failed upload must therefore come back through RestoreChangeParameters, which
 * flags its fields in pending_ for the next set. Key, idle-reward and consent methods edit the
 * same live record.
 */
#include "player/SnapshotDataProperty.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "player/AttentionLink.h"
#include "player/Extension.h"
#include "player/NetworkLink.h"
#include "player/PlayerAdvertisement.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerAttendance.h"
#include "player/PlayerBless.h"
#include "player/PlayerCharacters.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerCoupon.h"
#include "player/PlayerDailyQuest.h"
#include "player/PlayerDailyReward.h"
#include "player/PlayerEncyclopedia.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerMastery.h"
#include "player/PlayerParnter.h"
#include "player/PlayerPlunder.h"
#include "player/PlayerPurchasing.h"
#include "player/PlayerRelic.h"
#include "player/PlayerResearch.h"
#include "player/PlayerSeasonPass.h"
#include "player/PlayerSkill.h"
#include "player/PlayerTrait.h"
#include "player/PlayerTreasure.h"
#include "player/PreferenceLink.h"
#include "player/VersionText.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace
{

// Comparison of one property between shadow copy and live record: scalars by value, texts by content
// (no value equals only no value), dates by ticks, collections by content.
template <typename T>
bool Same(const T& a, const T& b)
{
    // The branch is picked at compile time: a type that Extension::Equal accepts goes there, and
    // the rest need an operator==. A new field type must offer one of the two or the change macro
    // will not compile.
    if constexpr (requires { Extension::Equal(a, b); })
        return Extension::Equal(a, b);
    else
        return a == b;
}

// Monday 1 to Saturday 6, Sunday 8: a week runs from Monday to Sunday.
int WeekNumber(DateTime date)
{
    // floor cuts the time of day, so any moment of a date gives the same weekday. iso_encoding
    // runs from 1 for Monday to 7 for Sunday.
    const unsigned iso = std::chrono::weekday{std::chrono::floor<std::chrono::days>(date)}.iso_encoding();
    // Sunday stays the highest number, which IsNewWeek relies on: going from Sunday (8) to Monday
    // (1) is a drop, while Saturday (6) to Sunday (8) is not.
    return iso == 7 ? 8 : static_cast<int>(iso);
}

} // namespace

// Just the context is stored here. The records come from SetData or New and the modules from
// Initialize, so methods that use either must wait for those calls.
SnapshotDataProperty::SnapshotDataProperty(PlayerContext context) : context_(std::move(context)) {}

// Defined here, where the module headers are included, because a unique_ptr can only delete a
// complete type.
SnapshotDataProperty::~SnapshotDataProperty() = default;

// ---- records --------------------------------------------------------------------------------------

void SnapshotDataProperty::SetData(std::unique_ptr<SnapshotData> data)
{
    // The shadow is cloned while `data` still owns the record; after the move below the pointer is
    // empty. `data` must not be null, since it is dereferenced without a check.
    _prevData = data->Clone();
    _savedCommitDate = data->CommitDate();
    _data = std::move(data);
    // Fields flagged for the previous record mean nothing for this one. With equal copies and no
    // flags, a change set taken right now would be empty.
    pending_.reset();
    // The whole record was swapped without going through its setters, so the stat change has to be
    // announced by hand.
    StatRevision::Changed();
}

// Starts an account with default values in both copies. Because the shadow holds the defaults too,
// change sets list later edits and not the defaults themselves; those need a write of the whole
// record.
void SnapshotDataProperty::New()
{
    _prevData = std::make_unique<SnapshotData>(UtcNow());
    _data = std::make_unique<SnapshotData>(UtcNow());
    // A new record has not been saved yet, so there is no saved commit date, unlike in SetData.
    _savedCommitDate.reset();
    pending_.reset();
    StatRevision::Changed();
}

DateTime SnapshotDataProperty::UtcNow() const
{
    // A clock given in the context wins over TimeManager, so whoever supplies one controls the day
    // and week resets as well.
    if (context_.Clock != nullptr)
        return ToDateTime(context_.Clock->UtcNow());
    return TimeManager::UtcNow();
}

// The current UTC date with the time of day cut off. Resets store this value, so dates compare as
// whole days.
DateTime SnapshotDataProperty::Today() const
{
    return DateOf(UtcNow());
}

// ---- set-up ---------------------------------------------------------------------------------------

void SnapshotDataProperty::Initialize()
{
    // In this order: a module may read the ones built before it.
    partner_ = std::make_unique<PlayerParnter>(*this);
    // Modules are handed *this while later ones are still null, so a constructor must not reach
    // for a module that is built further down.
    equipment_ = std::make_unique<PlayerEquipment>(*this);
    skill_ = std::make_unique<PlayerSkill>(*this);
    mastery_ = std::make_unique<PlayerMastery>(*this);
    bless_ = std::make_unique<PlayerBless>(*this);
    cloudMessage_ = std::make_unique<PlayerCloudMessage>(*this);
    characters_ = std::make_unique<PlayerCharacters>(*this);
    trait_ = std::make_unique<PlayerTrait>(*this);
    relic_ = std::make_unique<PlayerRelic>(*this);
    encyclopedia_ = std::make_unique<PlayerEncyclopedia>(*this);
    treasure_ = std::make_unique<PlayerTreasure>(*this);
    dailyQuest_ = std::make_unique<PlayerDailyQuest>(*this);
    advertisement_ = std::make_unique<PlayerAdvertisement>(*this);
    research_ = std::make_unique<PlayerResearch>(*this);
    playerCoupon_ = std::make_unique<::PlayerCoupon>(*this);
    dailyReward_ = std::make_unique<PlayerDailyReward>(*this);
    plunder_ = std::make_unique<PlayerPlunder>(*this);
    seasonPass_ = std::make_unique<PlayerSeasonPass>(*this);
    purchasing_ = std::make_unique<PlayerPurchasing>(*this);
    attendance_ = std::make_unique<PlayerAttendance>(*this);
    analytics_ = std::make_unique<PlayerAnalytics>(*this);

    // Nothing is uploaded here: what changes reaches the document with the next upload set, or with
    // the whole-record write that follows a new account.
    const DateTime today = Today();
    // The resets call into Purchasing, SeasonPass and CloudMessage, so they must come after the
    // modules are built. A new record has the minimum date in CommitDate and CommitWeek, so both
    // resets run on its first set-up and ConnectDayAmount goes from 0 to 1.
    if (IsNewDay(today))
        OnDayChanged();
    if (IsNewWeek(today))
        OnWeekChanged();

    // A new record has building "1" at level 1 but no received date for it. Storing the present
    // time gives that building a starting point; a map that already has entries is left alone.
    SnapshotData& data = Data();
    if (data.PlunderBuildingLastReceivedDate().empty())
        data.PlunderBuildingLastReceivedDate().insert_or_assign("1", Culture::FormatDateTime(UtcNow()));

    // Needs CloudMessage, so it also has to wait until the modules exist.
    GiveVersionGift();

    // Their clocks start once every module exists (a blessing's start counts an ad) and once the
    // day's reward boxes are counted.
    Bless().Initialize();
    // Comes after the day reset above, which may have put DailyRewardCount back to 4.
    DailyReward().Initialize();

    // Replacing the connection keeps a second set-up from checking twice per frame.
    if (context_.Network != nullptr)
        dayCheck_ = context_.Network->OnUpdatePlayerEvent().Connect(
            engine::Event<>::Handler::Bind<&SnapshotDataProperty::OnUpdateDayCheck>(*this));
}

// Compares the version stored in the record with the running client and calls the cloud message
// module once per upgrade. LastVersion is moved up afterwards, which is what stops the same
// upgrade from counting again at the next set-up.
void SnapshotDataProperty::GiveVersionGift()
{
    SnapshotData& data = Data();
    // The text may have no value or be empty, and a new record starts empty. Both mean there is no
    // earlier version to upgrade from, so the current one is noted and nothing is given.
    if (!data.LastVersion() || data.LastVersion()->empty())
    {
        data.SetLastVersion(context_.ClientVersion);
        return;
    }
    // Dotted versions compare number by number, so 1.3.0 is newer than 1.2.10.
    const auto last = VersionText::Parse(*data.LastVersion());
    const auto client = VersionText::Parse(context_.ClientVersion);
    if (!last || !client)
    {
        // LastVersion is left as it was, so the comparison is tried again at the next set-up.
        engine::Log::Info("version gift skipped: cannot compare version \"{}\" with \"{}\"",
                          *data.LastVersion(), context_.ClientVersion);
        return;
    }
    // Strictly older only. An older client leaves the higher version in place: with 1.3.0 stored,
    // running 1.2.10 changes nothing, and returning to 1.3.0 compares equal, so the upgrade is not
    // counted twice.
    if (VersionText::Compare(*last, *client) < 0)
    {
        CloudMessage().UpdateChanged();
        data.SetLastVersion(context_.ClientVersion);
    }
}

// Writes the consent to the record and, if there is one, to the device preferences. The event is
// raised last, so listeners find both already up to date.
void SnapshotDataProperty::ConsentedPrivacyPolicy()
{
    Data().SetConsented(true);
    Data().SetConsentDateTime(UtcNow());
    if (context_.Preference != nullptr)
    {
        context_.Preference->SetConsentedGDPR(true);
        context_.Preference->SavePreference();
    }
    OnConsentChanged.Raise(true);
}

// The counterpart of ConsentedPrivacyPolicy. ConsentDateTime is not touched, so the time of an
// earlier consent stays in the record.
void SnapshotDataProperty::DeclinedPrivacyPolicy()
{
    Data().SetConsented(false);
    if (context_.Preference != nullptr)
    {
        context_.Preference->SetConsentedGDPR(false);
        context_.Preference->SavePreference();
    }
    OnConsentChanged.Raise(false);
}

void SnapshotDataProperty::OnConnectedUpdate(float engineDeltaTime)
{
    // Updates may arrive before Initialize has built the modules; until then there is nothing to
    // advance.
    if (!HasModules())
        return;
    Bless().OnConnectedUpdate(engineDeltaTime);
    DailyReward().OnConnectedUpdate(engineDeltaTime);
}

// ---- day and week rollover ------------------------------------------------------------------------

bool SnapshotDataProperty::IsNewDay(DateTime today) const
{
    // Whole UTC dates: by the day of the month alone, a player back on the same day number of a later
    // month would get no daily reset.
    return DateOf(Data().CommitDate()) != today;
}

// CommitWeek is the date of the last weekly reset. A lower weekday number means a Monday has
// passed: Friday (5) to the next Monday (1) is a new week. The number alone misses longer gaps,
// such as Tuesday (2) to Thursday (4) nine days later, so seven days or more count as well.
bool SnapshotDataProperty::IsNewWeek(DateTime today) const
{
    const DateTime lastWeek = Data().CommitWeek();
    return WeekNumber(today) < WeekNumber(lastWeek) || today - lastWeek >= std::chrono::days(7);
}

// Runs on every network update event and normally ends at the first test. When the date turns
// during play it does the same resets as Initialize, then also asks for public messages and forces
// a commit.
void SnapshotDataProperty::OnUpdateDayCheck()
{
    const DateTime today = Today();
    if (!IsNewDay(today))
        return;
    // Tested only once the date has changed, since a week cannot turn without it. It reads
    // CommitWeek, which OnDayChanged leaves alone, so the day reset does not disturb the result.
    if (IsNewWeek(today))
        OnWeekChanged();
    OnDayChanged();
    Data().SetCommitDate(today);
    if (context_.Network != nullptr)
    {
        // Without a network the resets above still hold in the live record. The commit comes after
        // them so that it can include the refilled counts.
        context_.Network->RequestPublicMessage();
        context_.Network->ForceCommitData(nullptr);
    }
}

// Brings the daily allowances back to their starting values and lets the modules do their own
// daily work. The numbers 2, 4, 5 and 3 repeat the new-record defaults in the field list, so a
// change to one belongs in both places.
void SnapshotDataProperty::OnDayChanged()
{
    SnapshotData& data = Data();
    for (const auto& [type, count] : ClientConst::ContentsKeyRefillCount())
    {
        // Tops up to the refill count and never takes keys away: with a refill of 2, a player
        // holding 1 gets 2 and one holding 5 keeps 5. Missed days do not add up.
        if (GetContentsKeyCount(type) < count)
            SetContentsKeyCount(type, count);
        if (GetContentsBonusKeyCount(type) < count)
            SetContentsBonusKeyCount(type, count);
    }
    // Unlike the keys, these are set outright, so whatever was left from the day before is
    // replaced and not carried over.
    data.SetDrawEquipBonusCount(2);
    data.SetDrawPartnerBonusCount(2);
    data.SetDrawSkillBonusCount(2);
    data.SetResearchDailySkipChance(4);
    data.SetDailyRewardCount(4);
    data.SetDailyRouletteSpinRemainedCount(5);
    data.SetIsGivedGem(true);
    data.SetDailyADGemCount(3);
    data.SetDailyADGemTargetTime(std::string());
    data.SetConnectDayAmount(data.ConnectDayAmount() + 1);
    Purchasing().DailyChanged();
    SeasonPass().DailyChanged();
    CloudMessage().DailyChanged();
    // Marks the day as handled. Without it IsNewDay would stay true and the reset would run again
    // at the next check.
    data.SetCommitDate(Today());
}

// The modules do their weekly work first, then both weekend message flags are cleared so that they
// can be set again this week.
void SnapshotDataProperty::OnWeekChanged()
{
    SeasonPass().WeeklyChanged();
    Purchasing().WeeklyChanged();
    Data().SetIsTakeSaturdayMessage(false);
    Data().SetIsTakeSunDayMessage(false);
    // This is the date IsNewWeek measures from. It is the day the reset ran, not the Monday of
    // that week: a reset on Wednesday stores Wednesday, and the next Monday still has a lower
    // number.
    Data().SetCommitWeek(Today());
}

// ---- content keys and levels ----------------------------------------------------------------------

std::int64_t SnapshotDataProperty::GetContentsKeyCount(eContentsType type) const
{
    const SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        return d.BossRushKeyCount();
    case eContentsType::GoldDungeon:
        return d.GoldDungeonKeyCount();
    case eContentsType::TownOffense:
        return d.TownOffenseKeyCount();
    case eContentsType::SBD:
        return d.SBDKeyCount();
    case eContentsType::AbsoluteRing:
        return d.AbsoluteRingKeyCount();
    default:
        // A type without keys reads as 0, so IsContainsContentsKey answers None for it.
        return 0;
    }
}

// Types not listed are ignored without a message. The list must match GetContentsKeyCount: a type
// that can be read but not set would never be topped up by the day change.
void SnapshotDataProperty::SetContentsKeyCount(eContentsType type, std::int64_t count)
{
    SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        d.SetBossRushKeyCount(count);
        break;
    case eContentsType::GoldDungeon:
        d.SetGoldDungeonKeyCount(count);
        break;
    case eContentsType::TownOffense:
        d.SetTownOffenseKeyCount(count);
        break;
    case eContentsType::SBD:
        d.SetSBDKeyCount(count);
        break;
    case eContentsType::AbsoluteRing:
        d.SetAbsoluteRingKeyCount(count);
        break;
    default:
        break;
    }
}

std::int64_t SnapshotDataProperty::GetContentsBonusKeyCount(eContentsType type) const
{
    const SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        return d.BossRushBonusKeyCount();
    case eContentsType::GoldDungeon:
        return d.GoldDungeonBonusKeyCount();
    case eContentsType::TownOffense:
        return d.TownOffenseBonusKeyCount();
    case eContentsType::SBD:
        return d.SBDBonusKeyCount();
    case eContentsType::AbsoluteRing:
        return d.AbsoluteRingBonusKeyCount();
    default:
        return 0;
    }
}

// Must cover the same types as SetContentsKeyCount. RequestTransitionKey writes both counts, and a
// type missing here would gain a key without losing its bonus.
void SnapshotDataProperty::SetContentsBonusKeyCount(eContentsType type, std::int64_t count)
{
    SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        d.SetBossRushBonusKeyCount(count);
        break;
    case eContentsType::GoldDungeon:
        d.SetGoldDungeonBonusKeyCount(count);
        break;
    case eContentsType::TownOffense:
        d.SetTownOffenseBonusKeyCount(count);
        break;
    case eContentsType::SBD:
        d.SetSBDBonusKeyCount(count);
        break;
    case eContentsType::AbsoluteRing:
        d.SetAbsoluteRingBonusKeyCount(count);
        break;
    default:
        break;
    }
}

// Listed types start at level 1 in a new record, while 0 is the answer for a type that has no
// levels.
std::int64_t SnapshotDataProperty::GetContentsSelectLevel(eContentsType type) const
{
    const SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        return d.BossRushSelectLevel();
    case eContentsType::GoldDungeon:
        return d.GoldDungeonSelectLevel();
    case eContentsType::TownOffense:
        return d.TownOffenseSelectLevel();
    case eContentsType::SBD:
        return d.SBDSelectLevel();
    case eContentsType::AbsoluteRing:
        return d.AbsoluteRingSelectLevel();
    default:
        return 0;
    }
}

// The level is passed on without comparing it with the challenge level, so a caller that needs
// such a limit has to apply it first.
void SnapshotDataProperty::SetContentsSelectLevel(eContentsType type, std::int64_t level)
{
    SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        d.SetBossRushSelectLevel(level);
        break;
    case eContentsType::GoldDungeon:
        d.SetGoldDungeonSelectLevel(level);
        break;
    case eContentsType::TownOffense:
        d.SetTownOffenseSelectLevel(level);
        break;
    case eContentsType::SBD:
        d.SetSBDSelectLevel(level);
        break;
    case eContentsType::AbsoluteRing:
        d.SetAbsoluteRingSelectLevel(level);
        break;
    default:
        break;
    }
}

// Reads the challenge level, which the record keeps apart from the selected one; choosing another
// level with SetContentsSelectLevel does not move it.
std::int64_t SnapshotDataProperty::GetContentsChallengeLevel(eContentsType type) const
{
    const SnapshotData& d = Data();
    switch (type)
    {
    case eContentsType::BossRush:
        return d.BossRushChallengeLevel();
    case eContentsType::GoldDungeon:
        return d.GoldDungeonChallengeLevel();
    case eContentsType::TownOffense:
        return d.TownOffenseChallengeLevel();
    case eContentsType::SBD:
        return d.SBDChallengeLevel();
    case eContentsType::AbsoluteRing:
        return d.AbsoluteRingChallengeLevel();
    default:
        return 0;
    }
}

// Normal keys are looked at first, so bonus keys are offered only when those have run out.
// RequestBonus is the state in which RequestTransitionKey has something to convert. Nothing is
// spent here.
eContentsKeyState SnapshotDataProperty::IsContainsContentsKey(eContentsType type) const
{
    if (GetContentsKeyCount(type) > 0)
        return eContentsKeyState::Accept;
    if (GetContentsBonusKeyCount(type) > 0)
        return eContentsKeyState::RequestBonus;
    return eContentsKeyState::None;
}

void SnapshotDataProperty::RequestTransitionKey(eContentsType type)
{
    const std::int64_t keys = GetContentsKeyCount(type);
    const std::int64_t bonus = GetContentsBonusKeyCount(type);
    // Moves one bonus key over, and only for a player with no normal key: 0 keys and 2 bonus
    // become 1 and 1, while 1 and 2 stay as they are. The total does not change, and calling it
    // twice in a row converts only one.
    if (keys == 0 && bonus > 0)
    {
        SetContentsKeyCount(type, keys + 1);
        SetContentsBonusKeyCount(type, bonus - 1);
    }
}

// ---- idle reward ----------------------------------------------------------------------------------

namespace
{

// The longest idle time that is paid, 12 hours; a longer absence earns no more.
constexpr std::int32_t kMaxIdleMinutes = 720;
// The bonus pays a flat 6 hours, whatever time has really passed.
constexpr std::int32_t kIdleBonusMinutes = 360;

// Guide 3 unlocks equipment in idle rewards; any of guides 1 to 3 unlocks trait points.
constexpr std::int64_t kIdleEquipGuideBits = 1 << 3;
// The mask has one bit per guide number, so this is 2 + 4 + 8 = 14. A GuideBitMask of 2 gives
// trait points but no equipment; 8 gives both, because guide 3 is in both masks.
constexpr std::int64_t kIdleTraitGuideBits = (1 << 1) | (1 << 2) | (1 << 3);

} // namespace

// Works out what the time since IdleRewardDate is worth without changing the record. Paying it out
// is up to SetIdleReward, and neither of them moves IdleRewardDate, so restarting the timer is the
// caller's job.
IdleRewardStruct SnapshotDataProperty::GetIdleReward() const
{
    const SnapshotData& data = Data();
    // The device clock, as for every idle timer: the debug time does not move it.
    const DateTime now =
        context_.Clock != nullptr ? ToDateTime(context_.Clock->UtcNow()) : TimeManager::DeviceUtcNow();
    // Only full minutes count: 90 seconds give 1.
    const double minutes =
        std::trunc(std::chrono::duration<double>(now - data.IdleRewardDate()).count() / 60.0);
    // The range is applied before the cast, because converting a double that does not fit an int
    // is undefined. 13 hours are 780 minutes and become 720; a clock set back gives a negative
    // time and becomes 0.
    const std::int32_t minute =
        std::isfinite(minutes) ? static_cast<std::int32_t>(std::clamp(minutes, 0.0, double{kMaxIdleMinutes}))
                               : 0;
    return IdleRewardStruct(data.CurrentStageIndex(), minute,
                            (data.GuideBitMask() & kIdleEquipGuideBits) != 0,
                            (data.GuideBitMask() & kIdleTraitGuideBits) != 0);
}

// Not const like GetIdleReward, because asking for the bonus also stamps IdleBonusRewardDate. The
// previous stamp is not looked at, so each call returns a full bonus and the caller decides when
// one is due.
IdleRewardStruct SnapshotDataProperty::GetIdleBonusReward()
{
    SnapshotData& data = Data();
    data.SetIdleBonusRewardDate(UtcNow());
    return IdleRewardStruct(data.CurrentStageIndex(), kIdleBonusMinutes,
                            (data.GuideBitMask() & kIdleEquipGuideBits) != 0,
                            (data.GuideBitMask() & kIdleTraitGuideBits) != 0);
}

// Adds a reward built by either method above to the live record. Gold and trait points are paid
// even when there is no item list.
void SnapshotDataProperty::SetIdleReward(const IdleRewardStruct& reward)
{
    SnapshotData& data = Data();
    data.SetGold(data.Gold() + reward.Gold);
    data.SetTraitPoint(data.TraitPoint() + reward.TraitPoint);
    if (!reward.ItemRewardStructArr)
        return;
    // As every other grant: the first copy of an item not owned is the item, the rest experience.
    for (const ItemRewardStruct& item : *reward.ItemRewardStructArr)
        Equipment().AddExp(item.Index, item.Count);
}

// ---- uploads --------------------------------------------------------------------------------------

SnapshotDataProperty::ChangeSetFill::ChangeSetFill(ChangeSet& set)
    : set_((set.is_object() ? set : set = ChangeSet::object()).get_ref<ChangeSet::object_t&>()),
      next_(set_.begin())
{
}

// Returns the value slot for a name. If the earlier set held A, B and C and this one asks for A
// and C, A is reused, then B is erased on the way to C. A reused slot still has its old contents,
// so the caller must overwrite it.
SnapshotDataProperty::ChangeSet& SnapshotDataProperty::ChangeSetFill::Next(std::string_view name)
{
    ++count_;
    // The names come in one fixed order, so the kept entry for `name` can only be ahead, and the
    // ones before it were not changed this time.
    auto kept = next_;
    while (kept != set_.end() && kept->first != name)
        ++kept;
    if (kept == set_.end())
    {
        // New since the last set: it goes at the end, so whatever is still ahead cannot stay.
        while (next_ != set_.end())
            next_ = set_.erase(next_);
        return set_.emplace(std::string(name), nullptr).first->second;
    }
    // Entries passed over belong to fields that are not in this set. Left in place, they would
    // upload old values again.
    while (next_ != kept)
        next_ = set_.erase(next_);
    // Steps past the entry before handing it out, so the next search starts behind it and cannot
    // erase it.
    return (next_++)->second;
}

// Drops what is left of the earlier set after the last name. The overload that takes a fill does
// not call this, so its caller has to.
void SnapshotDataProperty::ChangeSetFill::Finish()
{
    while (next_ != set_.end())
        next_ = set_.erase(next_);
}

// Collects the changes into a fresh document. Taking a set has an effect: the shadow now matches
// the live record, so a second call with no edits between returns an empty object.
SnapshotDataProperty::ChangeSet SnapshotDataProperty::GetChangeParameters()
{
    ChangeSet changes = ChangeSet::object();
    ChangeSetFill fill(changes);
    GetChangeParameters(fill);
    fill.Finish();
    return changes;
}

// Runs the groups in a fixed order, which ChangeSetFill needs because it only searches forward.
// The flags are cleared at the end, after every group has had the chance to read them.
void SnapshotDataProperty::GetChangeParameters(ChangeSetFill& changes)
{
    AddChangePlayerData(changes);
    AddChangeDateTime(changes);
    AddChangeBlessData(changes);
    AddChangeConetnsData(changes);
    AddChangePreferenceData(changes);
    AddChangeContentsData(changes);
    AddChangeCharacterData(changes);
    AddChangeBonusData(changes);
    AddChangeMasteryData(changes);
    AddChangeResearchData(changes);
    AddChangeTraitData(changes);
    AddChangeStatusData(changes);
    AddChangeEquipment(changes);
    AddChangeSkillData(changes);
    AddChangePartnerData(changes);
    AddChangeRelicData(changes);
    AddChangeTreasureData(changes);
    AddChangeEncyclopediaData(changes);
    AddChangeDailyQuestsData(changes);
    AddChangeLibraryData(changes);
    AddChangePlunderData(changes);
    AddChangeSeasonPass(changes);
    AddChangeRouletteData(changes);
    AddChangeAttendanceData(changes);
    AddChangeConsentPreferences(changes);
    pending_.reset();
}

// Flags the fields of a set that did not arrive. Just the names are used: if Gold went from 100 to
// 150 and that upload failed, the shadow already says 150, and the flag makes the next set send
// whatever Gold is by then.
void SnapshotDataProperty::RestoreChangeParameters(const ChangeSet& failed)
{
    if (!failed.is_object())
        return;
    // Keys that do not name a record field are skipped.
    for (const auto& [key, value] : failed.items())
        if (auto field = SnapshotFieldFromName(key))
            pending_.set(static_cast<std::size_t>(*field));
}

// Forces fields into the next set even if they do not change. Flags add to those already set, so
// this can be mixed with RestoreChangeParameters.
void SnapshotDataProperty::SendWithNextSet(const std::vector<SnapshotField>& fields)
{
    for (const SnapshotField field : fields)
        pending_.set(static_cast<std::size_t>(field));
}

// Handles one field for the current set: it is skipped when both copies agree and nobody flagged
// it. Otherwise the live value goes into the document and then into the shadow, so the shadow
// matches what was handed out.
void SnapshotDataProperty::Track(ChangeSetFill& changes, SnapshotField field, bool same)
{
    if (same && !pending_.test(static_cast<std::size_t>(field)))
        return;
    // Only what differs is copied into the shadow copy: the rest already reads the same, so the shadow
    // ends up as a clone of the live record without copying every collection on every upload.
    SnapshotDocument::WriteFieldInto(changes.Next(SnapshotFieldName(field)), *_data, field);
    _prevData->CopyField(field, *_data);
}

// Read through const records: a collection handed out for editing would count as a stat change.
#define IDLERPG_CHANGE(name)                                                                                 \
    Track(changes, SnapshotField::name, Same(std::as_const(*_prevData).name(), std::as_const(*_data).name()))

// A property takes part in change sets only through a line in one of these groups. Without one it
// is neither compared nor sent this way, even when it is flagged in pending_.
void SnapshotDataProperty::AddChangePlayerData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(IsValid);
    IDLERPG_CHANGE(IsFirstLogin);
    IDLERPG_CHANGE(GuideBitMask);
    IDLERPG_CHANGE(GuideBitMask2);
    IDLERPG_CHANGE(PublicMesssageIndex);
    IDLERPG_CHANGE(PrivateMessageDic);
    IDLERPG_CHANGE(KillCount);
    IDLERPG_CHANGE(LastVersion);
    IDLERPG_CHANGE(PlayerTotalTime);
    IDLERPG_CHANGE(JoinDate);
    IDLERPG_CHANGE(LastDate);
    IDLERPG_CHANGE(ConnectAmount);
    IDLERPG_CHANGE(ConnectDayAmount);
    IDLERPG_CHANGE(SleepModeCount);
    IDLERPG_CHANGE(IsAdvertisementPass);
    IDLERPG_CHANGE(AdvertisementCount);
    IDLERPG_CHANGE(UsedCoupon);
    IDLERPG_CHANGE(DailyRewardCount);
    IDLERPG_CHANGE(DailyBuffTime);
    IDLERPG_CHANGE(PurchasingState);
    IDLERPG_CHANGE(IsGivedGem);
    IDLERPG_CHANGE(DailyADGemCount);
    IDLERPG_CHANGE(DailyADGemTargetTime);
    IDLERPG_CHANGE(IsGiveFiestPurchaseGift);
    IDLERPG_CHANGE(CombatPower);
    IDLERPG_CHANGE(DrawEquipmentBonusLevel);
    IDLERPG_CHANGE(DrawPartnerBonusLevel);
    IDLERPG_CHANGE(DrawSkillBonusLevel);
    IDLERPG_CHANGE(IsTakeSaturdayMessage);
    IDLERPG_CHANGE(IsTakeSunDayMessage);
    IDLERPG_CHANGE(IsStageClearUpdateReward);
}

// Other dates are listed with their feature, such as ResearchExpectedEndDate under research.
// CommitDate is in no group, so a change to it alone leaves the set empty.
void SnapshotDataProperty::AddChangeDateTime(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(CommitWeek);
    IDLERPG_CHANGE(IdleRewardDate);
    IDLERPG_CHANGE(IdleBonusRewardDate);
    IDLERPG_CHANGE(DailyQuestRefreshedDate);
}

void SnapshotDataProperty::AddChangeBlessData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(GoldObtainBlessLevel);
    IDLERPG_CHANGE(AttackDamageBlessLevel);
    IDLERPG_CHANGE(CooltimeReduceBlessLevel);
    IDLERPG_CHANGE(GoldObtainBlessTime);
    IDLERPG_CHANGE(AttackDamageBlessTime);
    IDLERPG_CHANGE(CooltimeReduceBlessTime);
    IDLERPG_CHANGE(GoldObtainBlessExp);
    IDLERPG_CHANGE(AttackDamageBlessExp);
    IDLERPG_CHANGE(CooltimeReduceBlessExp);
}

void SnapshotDataProperty::AddChangeConetnsData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(Gold);
    IDLERPG_CHANGE(Gem);
    IDLERPG_CHANGE(SchoolCredit);
    IDLERPG_CHANGE(SkillPoint);
    IDLERPG_CHANGE(QuestOrder);
    IDLERPG_CHANGE(TreasureBronze);
    IDLERPG_CHANGE(TreasureSilver);
    IDLERPG_CHANGE(TreasureGold);
    IDLERPG_CHANGE(CurrentStageIndex);
    IDLERPG_CHANGE(LastBossStageIndex);
    IDLERPG_CHANGE(LastRaceStageIndex);
}

void SnapshotDataProperty::AddChangePreferenceData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(AutoSkill);
    IDLERPG_CHANGE(AutoBless);
    IDLERPG_CHANGE(AccelMode);
    IDLERPG_CHANGE(AccelModeTime);
}

// The matching bonus counts are in AddChangeBonusData. A converted key changes both, and since one
// set covers both groups they travel together.
void SnapshotDataProperty::AddChangeContentsData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(BossRushKeyCount);
    IDLERPG_CHANGE(BossRushSelectLevel);
    IDLERPG_CHANGE(BossRushChallengeLevel);
    IDLERPG_CHANGE(SBDKeyCount);
    IDLERPG_CHANGE(SBDSelectLevel);
    IDLERPG_CHANGE(SBDChallengeLevel);
    IDLERPG_CHANGE(TownOffenseKeyCount);
    IDLERPG_CHANGE(TownOffenseSelectLevel);
    IDLERPG_CHANGE(TownOffenseChallengeLevel);
    IDLERPG_CHANGE(GoldDungeonKeyCount);
    IDLERPG_CHANGE(GoldDungeonSelectLevel);
    IDLERPG_CHANGE(GoldDungeonChallengeLevel);
    IDLERPG_CHANGE(AbsoluteRingKeyCount);
    IDLERPG_CHANGE(AbsoluteRingSelectLevel);
    IDLERPG_CHANGE(AbsoluteRingChallengeLevel);
}

// A dictionary is compared as one value, so a single changed level is enough to put the field into
// the set.
void SnapshotDataProperty::AddChangeCharacterData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(MainCharacter);
    IDLERPG_CHANGE(PartnerCharacter);
    IDLERPG_CHANGE(CharacterLevelDictionary);
    IDLERPG_CHANGE(CharacterExpDictionary);
}

// The day change refills these counts, so the first set after it carries those that had been used.
void SnapshotDataProperty::AddChangeBonusData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(BossRushBonusKeyCount);
    IDLERPG_CHANGE(SBDBonusKeyCount);
    IDLERPG_CHANGE(TownOffenseBonusKeyCount);
    IDLERPG_CHANGE(GoldDungeonBonusKeyCount);
    IDLERPG_CHANGE(AbsoluteRingBonusKeyCount);
    IDLERPG_CHANGE(DrawSkillBonusCount);
    IDLERPG_CHANGE(DrawSkillBonusTime);
    IDLERPG_CHANGE(DrawEquipBonusCount);
    IDLERPG_CHANGE(DrawEquipBonusTime);
    IDLERPG_CHANGE(DrawPartnerBonusCount);
    IDLERPG_CHANGE(DrawPartnerBonusTime);
}

void SnapshotDataProperty::AddChangeMasteryData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(MasteryPoint);
    IDLERPG_CHANGE(MasteryLevelDictionary);
}

void SnapshotDataProperty::AddChangeResearchData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(ResearchPoint);
    IDLERPG_CHANGE(ResearchLevelDictionary);
    IDLERPG_CHANGE(ResearchExpectedEndDate);
    IDLERPG_CHANGE(ResearchingIndex);
    IDLERPG_CHANGE(ResearchDailySkipChance);
    IDLERPG_CHANGE(ResearchCount);
}

void SnapshotDataProperty::AddChangeTraitData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(TraitPoint);
    IDLERPG_CHANGE(TraitArray);
    IDLERPG_CHANGE(TraitSynergy);
    IDLERPG_CHANGE(TraitLock);
}

void SnapshotDataProperty::AddChangeStatusData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(AttackDamage);
    IDLERPG_CHANGE(AttackSpeed);
    IDLERPG_CHANGE(HP);
    IDLERPG_CHANGE(HPRecovery);
    IDLERPG_CHANGE(CriticalProbability);
    IDLERPG_CHANGE(CriticalDamage);
    IDLERPG_CHANGE(DoubleShot);
    IDLERPG_CHANGE(TripleShot);
}

void SnapshotDataProperty::AddChangeEquipment(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(EquipmentDrawEXP);
    IDLERPG_CHANGE(EquipWeapon);
    IDLERPG_CHANGE(EquipArmor);
    IDLERPG_CHANGE(EquipmentLevelDictionary);
    IDLERPG_CHANGE(EquipmentExpDictionary);
}

void SnapshotDataProperty::AddChangeSkillData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(SkillDrawEXP);
    IDLERPG_CHANGE(SelectSkillArray);
    IDLERPG_CHANGE(SkillLevelDictionary);
    IDLERPG_CHANGE(SkillExpDictionary);
}

void SnapshotDataProperty::AddChangePartnerData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(PartnerDrawEXP);
    IDLERPG_CHANGE(SelectPartnerArray);
    IDLERPG_CHANGE(PartnerLevelDictionary);
    IDLERPG_CHANGE(PartnerExpDictionary);
}

void SnapshotDataProperty::AddChangeRelicData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(SelectRelicArray);
    IDLERPG_CHANGE(RelicLevelDictionary);
}

void SnapshotDataProperty::AddChangeTreasureData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(SelectTreasureArray);
    IDLERPG_CHANGE(TreasureLevelDictionary);
}

void SnapshotDataProperty::AddChangeEncyclopediaData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(EncyclopediaLevelDictionary);
}

void SnapshotDataProperty::AddChangeDailyQuestsData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(DailyQuestsDictionary);
    IDLERPG_CHANGE(DailyQuestsReceivedList);
}

// The five line arrays are separate fields of 8 numbers, so a change in one line does not send the
// other four.
void SnapshotDataProperty::AddChangeLibraryData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(LibraryRewardTimerActivated);
    IDLERPG_CHANGE(LibraryVoidnessRewardDate);
    IDLERPG_CHANGE(VoidnessCount);
    IDLERPG_CHANGE(VerticalBombCount);
    IDLERPG_CHANGE(HorizontalBombCount);
    IDLERPG_CHANGE(LibraryManaStoneCount);
    IDLERPG_CHANGE(CurrentLibraryStage);
    IDLERPG_CHANGE(CurrentLibraryFloor);
    IDLERPG_CHANGE(CurrentLibraryPatternID);
    IDLERPG_CHANGE(LibraryFirstLineHPStates);
    IDLERPG_CHANGE(LibrarySecondLineHPStates);
    IDLERPG_CHANGE(LibraryThirdLineHPStates);
    IDLERPG_CHANGE(LibraryFourthLineHPStates);
    IDLERPG_CHANGE(LibraryFifthLineHPStates);
}

// The received dates are included because Initialize may fill in the entry for building "1"; the
// set after that carries it.
void SnapshotDataProperty::AddChangePlunderData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(PlunderBuildingLastReceivedDate);
    IDLERPG_CHANGE(PlunderBuildingAccumulatedAssets);
    IDLERPG_CHANGE(PlunderBuildingAccumulatedExp);
    IDLERPG_CHANGE(PlunderBuildingLevelDictionary);
    IDLERPG_CHANGE(PlunderQuestIndex);
    IDLERPG_CHANGE(PlunderExpPoint);
    IDLERPG_CHANGE(PlunderCharacters);
    IDLERPG_CHANGE(PlunderPlayerLevel);
    IDLERPG_CHANGE(IsPlunderMaxStoragePurchased);
    IDLERPG_CHANGE(IsPlunderRewardPurchased);
}

void SnapshotDataProperty::AddChangeSeasonPass(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(SelectSeason);
    IDLERPG_CHANGE(IsPremiumPass);
    IDLERPG_CHANGE(SeasonExp);
    IDLERPG_CHANGE(SeasonQuestDic);
    IDLERPG_CHANGE(SeasonQuestStateDic);
    IDLERPG_CHANGE(SeasonQuestRewardStateDic);
    IDLERPG_CHANGE(SeasonBonusCount);
    IDLERPG_CHANGE(SeasonNormalRewardTakeMask);
    IDLERPG_CHANGE(SeasonPremiumRewardTakeMask);
}

void SnapshotDataProperty::AddChangeRouletteData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(DailyRouletteSpinRemainedCount);
    IDLERPG_CHANGE(RouletteLastReceivedDate);
}

void SnapshotDataProperty::AddChangeAttendanceData(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(AttendanceReceivedIndex);
    IDLERPG_CHANGE(AttendanceLastReceivedDate);
}

// After a consent both fields normally differ and go out together. After a refusal the date is
// unchanged, so only Consented does.
void SnapshotDataProperty::AddChangeConsentPreferences(ChangeSetFill& changes)
{
    IDLERPG_CHANGE(Consented);
    IDLERPG_CHANGE(ConsentDateTime);
}

#undef IDLERPG_CHANGE
