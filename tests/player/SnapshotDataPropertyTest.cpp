/*
 * Drives the save owner through edits, set-up and time changes, and checks what it would upload
 * and what it rolls over. The fixture holds one owner on a manual clock with fake network and
 * preference links, so a test moves time by hand and raises frames itself. Change sets are
 * measured against a shadow copy inside the owner: reading a set also moves that copy on, so the
 * order of edits and reads matters. Rollover runs once in set-up and then from the frame event
 * that set-up subscribes to.
 */
#include "player/SnapshotDataProperty.h"

#include "FakeLinks.h"
#include "SnapshotSamples.h"
#include "core/Culture.h"
#include "engine/Clock.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerParnter.h"
#include "player/SnapshotDocument.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace
{

using snapshot_samples::Utc;
using Json = SnapshotDataProperty::ChangeSet;

// Lists the keys in the order the set holds them, so a comparison with a vector checks the field
// order as well as the fields. Tests that don't care about order copy the result into a std::set.
std::vector<std::string> Keys(const Json& changes)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : changes.items())
        keys.push_back(key);
    return keys;
}

// A save owner on a fake clock and fake links.
class SaveOwner : public ::testing::Test
{
protected:
    // The context keeps the addresses of the clock and the links, so these members are declared
    // before the owner: they are built first and destroyed last.
    SaveOwner() : owner(PlayerContext{&network, &preference, &clock, "1.0.10"})
    {
        SetNow(Utc(2024, 3, 5, 10));
    }

    void SetNow(DateTime now)
    {
        // The cast is explicit because chrono refuses an implicit conversion wherever the target
        // duration is coarser than the source.
        clock.SetUtcNow(std::chrono::time_point_cast<engine::Clock::TimePoint::duration>(now));
    }
    // A loaded record that last rolled over on `commitDate`, in the week that began on `commitWeek`.
    void Load(DateTime commitDate, DateTime commitWeek)
    {
        auto data = std::make_unique<SnapshotData>(Utc(2024, 1, 1));
        data->SetCommitDate(commitDate);
        data->SetCommitWeek(commitWeek);
        // The same version as the client's, so the version step of set-up has nothing to change in
        // a loaded record.
        data->SetLastVersion(std::string("1.0.10"));
        // With building "1" already dated, set-up has no first building to seed. Together with the
        // matching version, this leaves the rollover as the source of changes after a load.
        data->PlunderBuildingLastReceivedDate().insert_or_assign("1", "1/1/2024 12:00:00 AM");
        owner.SetData(std::move(data));
    }
    // Stands for one frame of the game loop. It reaches the owner's rollover check only after
    // Initialize has subscribed to the event.
    void Frame() { network.onUpdatePlayer.Raise(); }
    SnapshotData& Data() { return owner.Data(); }

    engine::ManualClock clock;
    FakeNetworkLink network;
    FakePreferenceLink preference;
    SnapshotDataProperty owner;
};

// ---- change set ---------------------------------------------------------------------------------------

TEST_F(SaveOwner, EditsYieldExactlyTheirFields)
{
    struct Case
    {
        const char* what;
        std::function<void(SnapshotData&)> edit;
        std::vector<std::string> fields;
    };
    // The cases run in turn on one owner, so each edit starts from the record the earlier ones
    // left. An edit must therefore differ from that state, not just from a new record, to yield a
    // field.
    const std::vector<Case> cases = {
        {"nothing", [](SnapshotData&) {}, {}},
        {"gold rewritten with the same amount", [](SnapshotData& d) { d.SetGold(d.Gold()); }, {}},
        {"gold", [](SnapshotData& d) { d.SetGold(250.5); }, {"Gold"}},
        {"map refilled in another order",
         [](SnapshotData& d) {
             // The same two entries a new record starts with, listed the other way round: maps
             // compare by content, so this is no change.
             d.SetEquipmentLevelDictionary({{"101", 1}, {"1", 1}});
         },
         {}},
        {"map value",
         [](SnapshotData& d) { d.SkillLevelDictionary().at("1") = 2; },
         {"SkillLevelDictionary"}},
        {"array reordered",
         [](SnapshotData& d) {
             // A new record holds 5, 8, 11, 1, 2. Swapping the first two keeps the same numbers
             // but counts as a change, because position matters in an array.
             d.SetSeasonQuestDic({8, 5, 11, 1, 2});
         },
         {"SeasonQuestDic"}},
        {"one trait slot", [](SnapshotData& d) { d.TraitArray()[3] = 7; }, {"TraitArray"}},
        {"one library block",
         [](SnapshotData& d) { d.LibraryFourthLineHPStates()[7] = 3; },
         {"LibraryFourthLineHPStates"}},
        {"list", [](SnapshotData& d) { d.UsedCoupon().push_back(4); }, {"UsedCoupon"}},
        {"fields in no group",
         [](SnapshotData& d)
         {
             // These four fields do change here, yet they belong to no tracked group, so the set
             // stays empty.
             d.SetAbilityPoint(9);
             d.SetTranscationID(std::string("t"));
             d.SetCreateAccountDate(Utc(2020, 1, 1));
             d.SetCommitDate(Utc(2020, 1, 1));
         },
         {}},
        {"several, in group order",
         [](SnapshotData& d)
         {
             // The setters run in a different order from the expected keys: the set follows the
             // fixed group order, not the order of the edits.
             d.SetConsented(true);
             d.SetGem(1);
             d.SetIdleRewardDate(Utc(2024, 3, 5, 11));
             d.SetGold(1);
             d.SetIsValid(false);
         },
         {"IsValid", "IdleRewardDate", "Gold", "Gem", "Consented"}},
    };
    owner.New();
    // Stops the test if a new record already shows changes, since they would be counted in the
    // first case.
    ASSERT_TRUE(owner.GetChangeParameters().empty());
    for (const auto& c : cases)
    {
        c.edit(Data());
        // The first read returns the differences and brings the shadow copy up to date. The second
        // read, with no edit between, must then find none.
        EXPECT_EQ(Keys(owner.GetChangeParameters()), c.fields) << c.what;
        EXPECT_TRUE(owner.GetChangeParameters().empty()) << c.what << ": the shadow copy caught up";
    }
}

// A set written over the last one, the uploader's own field after it, holds exactly what a new set
// would: nothing of an entry, a longer text, a map key or an element the last set had is left.
TEST_F(SaveOwner, AChangeSetWrittenOverTheLastHoldsWhatANewOneWould)
{
    // The reference: it gets the same edits but returns a newly built set at each step, which the
    // reused one has to match. Neither owner is set up, so no rollover adds changes of its own.
    SnapshotDataProperty twin(PlayerContext{&network, &preference, &clock, "1.0.10"});
    // The steps grow and shrink the set on purpose. Step 0 yields six fields and step 1 only
    // KillCount, so five entries must vanish; step 2 puts IsValid in front, which shifts the
    // places of the entries after it.
    const std::vector<std::function<void(SnapshotData&)>> edits = {
        [](SnapshotData& d)
        {
            d.SetGold(5);
            d.SetKillCount(1);
            d.SetJoinDate(std::string("a text long enough to need storage of its own"));
            d.PurchasingState().insert_or_assign("first_long_enough_product", 1);
            d.PurchasingState().insert_or_assign("second", 2);
            d.SetIdleRewardDate(Utc(2024, 3, 5, 11));
            d.UsedCoupon() = {1, 2, 3};
        },
        [](SnapshotData& d) { d.SetKillCount(2); },
        [](SnapshotData& d)
        {
            d.SetIsValid(false);
            d.SetGold(6);
            d.SetKillCount(3);
        },
        [](SnapshotData& d)
        {
            // The long text of step 0 becomes null here and a short text in the next step, so the
            // reused entry has to change its kind twice.
            d.SetJoinDate(std::nullopt);
            // Removing a key shows whether the written map still carries it from an earlier set.
            d.PurchasingState().erase("first_long_enough_product");
            d.SetIdleRewardDate(Utc(2024, 3, 6, 12));
            d.UsedCoupon() = {4};
        },
        [](SnapshotData& d)
        {
            d.SetJoinDate(std::string("short"));
            d.SetPurchasingState({{"third", 3}, {"second", 2}});
            d.UsedCoupon().push_back(5);
        },
        [](SnapshotData&) {},
        [](SnapshotData& d) { d.SetGold(7); },
    };
    owner.New();
    twin.New();
    // Lives outside the loop, so each fill starts on top of what the previous step left in it.
    Json kept = Json::object();
    DateTime stamp = Utc(2024, 3, 5, 10);
    for (std::size_t step = 0; step < edits.size(); ++step)
    {
        edits[step](Data());
        edits[step](twin.Data());
        stamp += std::chrono::minutes(1);
        SnapshotDataProperty::ChangeSetFill fill(kept);
        owner.GetChangeParameters(fill);
        Json expected = twin.GetChangeParameters();
        // Follows the uploader's rule that the commit date goes out only beside real changes. The
        // sixth step edits nothing, so it gets no date and the kept set must end up as empty as
        // the twin's.
        if (fill.Count() > 0)
        {
            // Takes the next entry after the owner's own fields and writes the date in place,
            // while the twin's set gets the same date as a new value.
            SnapshotDocument::WriteDateInto(fill.Next("CommitDate"), stamp);
            expected["CommitDate"] = SnapshotDocument::WriteDate(stamp);
        }
        // The set is compared only after Finish, once the fill knows that no more entries follow.
        fill.Finish();
        // Comparing the dumped text covers key order and the written form of each value too.
        EXPECT_EQ(kept.dump(), expected.dump()) << "step " << step;
    }
}

// Pins the form of each kind of value: a count stays a number, a missing text becomes null, a date
// becomes ISO text with seven fractional digits and a Z, and a map becomes an object.
TEST_F(SaveOwner, ChangeSetCarriesTheDocumentValues)
{
    owner.New();
    Data().SetGem(42);
    // A new record holds an empty text here, so dropping to no value is a change and puts the null
    // into the set.
    Data().SetLastVersion(std::nullopt);
    Data().SetIdleRewardDate(Utc(2024, 3, 5, 11));
    Data().PurchasingState().insert_or_assign("dailylibrarypack_01", 1);
    const Json changes = owner.GetChangeParameters();
    EXPECT_EQ(changes["Gem"], 42);
    EXPECT_TRUE(changes["LastVersion"].is_null());
    EXPECT_EQ(changes["IdleRewardDate"], "2024-03-05T11:00:00.0000000Z");
    EXPECT_EQ(changes["PurchasingState"].dump(), R"({"dailylibrarypack_01":1})");
}

// Text fields have three distinguishable states: no value, empty and filled. Treating the first
// two as equal would lose this edit.
TEST_F(SaveOwner, TextGoingFromNoValueToEmptyIsAChange)
{
    owner.New();
    Data().SetJoinDate(std::nullopt);
    // Read only for its effect on the shadow copy: it makes "no value" the state the next set is
    // measured against.
    owner.GetChangeParameters();
    Data().SetJoinDate(std::string());
    EXPECT_EQ(Keys(owner.GetChangeParameters()), std::vector<std::string>{"JoinDate"});
}

// Relies on the sample filler giving each tracked field a value other than its starting one, since
// an unchanged field would be missing from the set.
TEST_F(SaveOwner, EveryGroupedFieldIsTrackedOnce)
{
    owner.New();
    snapshot_samples::FillEveryField(Data());
    const auto keys = Keys(owner.GetChangeParameters());
    const std::set<std::string> unique(keys.begin(), keys.end());
    // The number of tracked fields. Adding a field to a group or taking one out means changing it
    // here; the next check rules out a field written twice.
    EXPECT_EQ(keys.size(), 168u);
    EXPECT_EQ(unique.size(), keys.size());
    for (const char* untracked : {"AbilityPoint", "TranscationID", "CreateAccountDate", "CommitDate"})
        EXPECT_EQ(unique.count(untracked), 0u) << untracked;
    // The first and last keys fix both ends of the group order.
    EXPECT_EQ(keys.front(), "IsValid");
    EXPECT_EQ(keys.back(), "ConsentDateTime");
    EXPECT_TRUE(owner.GetChangeParameters().empty());
}

// SetData must start the shadow copy from the loaded record. Starting it from a new record's
// values would send the whole save again after a load.
TEST_F(SaveOwner, FirstSetAfterALoadHoldsOnlyLaterChanges)
{
    auto loaded = std::make_unique<SnapshotData>(Utc(2024, 1, 1));
    snapshot_samples::FillEveryField(*loaded);
    owner.SetData(std::move(loaded));
    EXPECT_TRUE(owner.GetChangeParameters().empty());
    Data().SetKillCount(Data().KillCount() + 1);
    EXPECT_EQ(Keys(owner.GetChangeParameters()), std::vector<std::string>{"KillCount"});
}

// A restored set has to merge with later edits. SleepModeCount comes back although nobody touched
// it since, KillCount is new, and Gold is in both.
TEST_F(SaveOwner, FailedUploadGoesOutAgainWithTheNextSet)
{
    owner.New();
    Data().SetGold(200);
    Data().SetSleepModeCount(3);
    Json failed = owner.GetChangeParameters();
    failed["CommitDate"] = "2024-03-05T10:00:00.0000000Z"; // what the uploader added itself
    // Hands back the uploader's CommitDate as well, a key that is not tracked; it must not appear
    // in the next set.
    owner.RestoreChangeParameters(failed);

    Data().SetGold(300);
    Data().SetKillCount(1);
    const Json next = owner.GetChangeParameters();
    EXPECT_EQ(Keys(next), (std::vector<std::string>{"KillCount", "SleepModeCount", "Gold"}));
    // The failed set held 200, but the record has moved on to 300. Restoring marks the field as
    // unsent and must not bring the old amount back.
    EXPECT_EQ(next["Gold"], 300.0);
    EXPECT_TRUE(owner.GetChangeParameters().empty());
}

// ---- set-up -------------------------------------------------------------------------------------------

TEST_F(SaveOwner, SetUpBuildsEveryModuleAndRollsANewAccountOver)
{
    owner.New();
    // A new record starts with 2 bonus keys, so the refill would not show without emptying them
    // first.
    Data().SetBossRushBonusKeyCount(0);
    owner.Initialize();
    EXPECT_NE(&owner.Partner(), nullptr);
    EXPECT_NE(&owner.Analytics(), nullptr);
    // A new record's commit dates are the minimum date, so both the day and the week roll. The
    // stored value is the date alone: midnight, though the clock stands at 10:00.
    EXPECT_EQ(Data().CommitDate(), Utc(2024, 3, 5));
    EXPECT_EQ(Data().CommitWeek(), Utc(2024, 3, 5));
    EXPECT_EQ(Data().ConnectDayAmount(), 1u);
    EXPECT_EQ(Data().BossRushBonusKeyCount(), 2);
    EXPECT_TRUE(Data().IsGivedGem());
    // The starting version is empty, which counts as older than the client's.
    EXPECT_EQ(Data().LastVersion(), std::string("1.0.10"));
    // Set-up leaves uploading to the caller.
    EXPECT_EQ(network.forceCommits, 0);
    EXPECT_EQ(network.publicMessageRequests, 0);
}

TEST_F(SaveOwner, SetUpSeedsTheFirstPlunderBuildingOnlyWhenNoneIsSeeded)
{
    owner.New();
    owner.Initialize();
    // The date is kept as text, with the month first and a 12-hour clock. The next check reads it
    // back to the same instant, so writer and parser must agree on the format.
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("1"), "3/5/2024 10:00:00 AM");
    EXPECT_EQ(Culture::ParseDateTime(Data().PlunderBuildingLastReceivedDate().at("1")), Utc(2024, 3, 5, 10));

    Load(Utc(2024, 3, 5), Utc(2024, 3, 4));
    // A second building next to the one Load puts in: seeding must neither add an entry nor reset
    // the date of "1".
    Data().PlunderBuildingLastReceivedDate().insert_or_assign("2", "2/2/2024 1:00:00 PM");
    owner.Initialize();
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().size(), 2u);
    EXPECT_EQ(Data().PlunderBuildingLastReceivedDate().at("1"), "1/1/2024 12:00:00 AM");
}

TEST_F(SaveOwner, SetUpChangesOnlyWhatTheRolloverTouches)
{
    // With the clock at 10:00 on 5 March, a commit on 4 March makes the day roll, while the week
    // that began on Monday the 4th still runs.
    Load(Utc(2024, 3, 4, 18), Utc(2024, 3, 4)); // yesterday, this week
    owner.Initialize();
    const auto keys = Keys(owner.GetChangeParameters());
    const std::set<std::string> changed(keys.begin(), keys.end());
    // Few fields appear because the loaded record's allowances are already full, and a refill to
    // the same number is no change. CommitDate moves too, but it is not tracked.
    EXPECT_EQ(changed, (std::set<std::string>{"ConnectDayAmount", "IsGivedGem", "PrivateMessageDic",
                                              "SeasonQuestDic"}));
}

// The stored version is replaced only when the client's is newer, or when none is stored. By
// numbers 1.0.9 is older than 1.0.10, although plain text order says the opposite.
TEST_F(SaveOwner, VersionGiftComparesVersionsNumberByNumber)
{
    struct Case
    {
        SnapshotData::Text last;
        std::string client;
        SnapshotData::Text after;
    };
    // Text that is no version leaves the stored one alone, on either side: a letter, an empty
    // part, or a number too large for 64 bits. "1.3" also stays against "1.3.0", so the added zero
    // does not count as newer.
    const Case cases[] = {
        {std::string(), "1.0.10", std::string("1.0.10")},
        {std::nullopt, "1.0.10", std::string("1.0.10")},
        {std::string("1.0.9"), "1.0.10", std::string("1.0.10")},
        {std::string("1.2.10"), "1.3.0", std::string("1.3.0")},
        {std::string("1.3.0"), "1.2.10", std::string("1.3.0")},
        {std::string("1.3"), "1.3.0", std::string("1.3")},
        {std::string("1.0.x"), "1.0.10", std::string("1.0.x")},
        {std::string("1.0.9"), "1..10", std::string("1.0.9")},
        {std::string("99999999999999999999"), "1.0", std::string("99999999999999999999")},
    };
    for (const auto& c : cases)
    {
        // The client version is part of the context given at construction, so each case needs an
        // owner of its own.
        SnapshotDataProperty versioned(PlayerContext{&network, &preference, &clock, c.client});
        versioned.New();
        versioned.Data().SetLastVersion(c.last);
        versioned.Initialize();
        EXPECT_EQ(versioned.Data().LastVersion(), c.after) << c.last.value_or("(none)") << " -> " << c.client;
    }
}

// Each choice goes to both places and saves the settings once, hence two saves at the end.
TEST_F(SaveOwner, ConsentIsRecordedInTheSaveAndTheLocalSettings)
{
    owner.New();
    owner.Initialize();
    owner.ConsentedPrivacyPolicy();
    EXPECT_TRUE(Data().Consented());
    EXPECT_EQ(Data().ConsentDateTime(), Utc(2024, 3, 5, 10));
    EXPECT_TRUE(preference.consentedGDPR);
    // Moves the clock so that a date rewritten by declining would show. The date of the earlier
    // consent has to stay.
    SetNow(Utc(2024, 3, 6));
    owner.DeclinedPrivacyPolicy();
    EXPECT_FALSE(Data().Consented());
    EXPECT_EQ(Data().ConsentDateTime(), Utc(2024, 3, 5, 10));
    EXPECT_FALSE(preference.consentedGDPR);
    EXPECT_EQ(preference.saves, 2);
}

// ---- day and week rollover ----------------------------------------------------------------------------

TEST_F(SaveOwner, DayChangesWhenTheUtcDateDoes)
{
    struct Case
    {
        DateTime commitDate, now;
        bool rolls;
    };
    // Whole dates are compared, not hours passed: 23:59:59 to 00:00:01 is two seconds and rolls.
    // In the first case the clock stands before the commit on the same date, and nothing rolls.
    const Case cases[] = {
        {Utc(2024, 3, 5, 23, 59, 59), Utc(2024, 3, 5, 1), false},
        {Utc(2024, 3, 5), Utc(2024, 3, 6), true},
        {Utc(2024, 3, 5, 23, 59, 59), Utc(2024, 3, 6, 0, 0, 1), true},
        // Same day number a month later is still a new day.
        {Utc(2024, 3, 5), Utc(2024, 4, 5), true},
        {Utc(2023, 3, 5), Utc(2024, 3, 5), true},
    };
    for (const auto& c : cases)
    {
        SetNow(c.now);
        // Starting the week today keeps the week from rolling, so only the day rule is at work.
        // Each load also brings a new record, so the day count starts from 0 again.
        Load(c.commitDate, DateOf(c.now));
        owner.Initialize();
        EXPECT_EQ(Data().ConnectDayAmount(), c.rolls ? 1u : 0u);
        // A rolled record stores midnight of the new day; otherwise the old commit time stays as
        // it was, hours included.
        EXPECT_EQ(Data().CommitDate(), c.rolls ? DateOf(c.now) : c.commitDate);
    }
}

// The week rolls when today's weekday comes before that of the stored date, with Monday first and
// Sunday last, or when seven days have passed.
TEST_F(SaveOwner, WeekChangesOnAnEarlierWeekdayOrAfterSevenDays)
{
    struct Case
    {
        DateTime commitWeek, today;
        bool rolls;
    };
    // From Wednesday the 6th to Tuesday the 12th is only six days, but Tuesday comes before
    // Wednesday, so a Monday lies between. From the 6th to the 13th the weekday is the same, and
    // only the seven-day rule catches it.
    const Case cases[] = {
        {Utc(2024, 3, 10), Utc(2024, 3, 11), true}, // Sunday, then Monday
        {Utc(2024, 3, 9), Utc(2024, 3, 10), false}, // Saturday, then Sunday
        {Utc(2024, 3, 6), Utc(2024, 3, 13), true},  // Wednesday, a week later
        {Utc(2024, 3, 6), Utc(2024, 3, 10), false}, // Wednesday, then Sunday
        {Utc(2024, 3, 6), Utc(2024, 3, 12), true},  // Wednesday, then Tuesday
        {DateTimeMinValue, Utc(2024, 3, 6), true},  // never
    };
    for (const auto& c : cases)
    {
        // Nine hours into the day, so the stored week start proves to be cut to the date.
        SetNow(c.today + std::chrono::hours(9));
        // Committed today, so the day does not roll and the week check has to work without it.
        Load(c.today, c.commitWeek);
        Data().SetIsTakeSaturdayMessage(true);
        owner.Initialize();
        EXPECT_EQ(Data().CommitWeek(), c.rolls ? c.today : c.commitWeek);
        EXPECT_EQ(Data().IsTakeSaturdayMessage(), !c.rolls);
        EXPECT_EQ(Data().ConnectDayAmount(), 0u) << "the week is checked without a day change";
    }
}

// The values are set below their daily amounts first, so that the refill shows. Bonus counts are
// set to the amount, not raised by it: the equipment bonus goes from 1 to 2, not to 3.
TEST_F(SaveOwner, DayChangeRefillsTheDailyAllowances)
{
    Load(Utc(2024, 3, 4), Utc(2024, 3, 4));
    SnapshotData& d = Data();
    // More than the starting 2 keys; the refill must not cut a larger stock down.
    d.SetBossRushKeyCount(5);
    d.SetBossRushBonusKeyCount(0);
    d.SetAbsoluteRingBonusKeyCount(0);
    d.SetSBDKeyCount(1);
    d.SetDrawSkillBonusCount(0);
    d.SetDrawEquipBonusCount(1);
    d.SetDrawPartnerBonusCount(0);
    d.SetResearchDailySkipChance(0);
    d.SetDailyRewardCount(0);
    d.SetDailyRouletteSpinRemainedCount(0);
    d.SetIsGivedGem(false);
    d.SetDailyADGemCount(0);
    // The waiting time of the old day must go as well. It is cleared to an empty text, not to no
    // value.
    d.SetDailyADGemTargetTime(std::string("3/5/2024 9:00:00 AM"));
    owner.Initialize();
    EXPECT_EQ(d.BossRushKeyCount(), 5);
    EXPECT_EQ(d.BossRushBonusKeyCount(), 2);
    EXPECT_EQ(d.AbsoluteRingBonusKeyCount(), 1);
    EXPECT_EQ(d.SBDKeyCount(), 2);
    EXPECT_EQ(d.DrawSkillBonusCount(), 2);
    EXPECT_EQ(d.DrawEquipBonusCount(), 2);
    EXPECT_EQ(d.DrawPartnerBonusCount(), 2);
    EXPECT_EQ(d.ResearchDailySkipChance(), 4);
    EXPECT_EQ(d.DailyRewardCount(), 4);
    EXPECT_EQ(d.DailyRouletteSpinRemainedCount(), 5);
    EXPECT_TRUE(d.IsGivedGem());
    EXPECT_EQ(d.DailyADGemCount(), 3);
    EXPECT_EQ(d.DailyADGemTargetTime(), std::string());
}

TEST_F(SaveOwner, FrameCheckRollsAtUtcMidnightAndUploadsOnce)
{
    SetNow(Utc(2024, 3, 6, 23, 59));
    Load(Utc(2024, 3, 6, 8), Utc(2024, 3, 4));
    owner.Initialize();
    // Spent after set-up, so a count of 5 later can come only from a frame's rollover.
    Data().SetDailyRouletteSpinRemainedCount(0);
    Frame();
    EXPECT_EQ(network.forceCommits, 0);

    SetNow(Utc(2024, 3, 7, 0, 0, 1));
    Frame();
    // The first frame has moved the commit date to 7 March, so this one finds the same day and
    // must not upload or count again.
    Frame();
    EXPECT_EQ(Data().DailyRouletteSpinRemainedCount(), 5);
    EXPECT_EQ(Data().ConnectDayAmount(), 1u);
    EXPECT_EQ(Data().CommitDate(), Utc(2024, 3, 7));
    // Thursday the 7th lies in the week that began on Monday the 4th, so only the day has rolled.
    EXPECT_EQ(Data().CommitWeek(), Utc(2024, 3, 4));
    EXPECT_EQ(network.publicMessageRequests, 1);
    EXPECT_EQ(network.forceCommits, 1);

    SetNow(Utc(2024, 3, 8, 0, 0, 1));
    Frame();
    EXPECT_EQ(Data().ConnectDayAmount(), 2u);
    EXPECT_EQ(network.forceCommits, 2);
}

TEST_F(SaveOwner, FrameCheckRollsTheWeekAcrossSundayMidnight)
{
    SetNow(Utc(2024, 3, 10, 23)); // Sunday
    Load(Utc(2024, 3, 10), Utc(2024, 3, 4));
    owner.Initialize();
    // Set after set-up, so the flag can be cleared only by a week change seen in a frame.
    Data().SetIsTakeSunDayMessage(true);
    Frame();
    EXPECT_TRUE(Data().IsTakeSunDayMessage());

    SetNow(Utc(2024, 3, 11, 0, 0, 5)); // Monday
    // One frame sees the day and the week change together, and both share a single upload and a
    // single message request.
    Frame();
    EXPECT_FALSE(Data().IsTakeSunDayMessage());
    EXPECT_EQ(Data().CommitWeek(), Utc(2024, 3, 11));
    EXPECT_EQ(Data().ConnectDayAmount(), 1u);
    EXPECT_EQ(network.forceCommits, 1);
    EXPECT_EQ(network.publicMessageRequests, 1);
}

TEST_F(SaveOwner, SecondSetUpDoesNotCheckTwicePerFrame)
{
    Load(Utc(2024, 3, 5), Utc(2024, 3, 4));
    owner.Initialize();
    owner.Initialize();
    // Counts the subscriptions directly. The upload count below would not tell, because the first
    // check in a frame moves the commit date and leaves a second one nothing to roll.
    EXPECT_EQ(network.onUpdatePlayer.Count(), 1u);
    SetNow(Utc(2024, 3, 6, 1));
    Frame();
    EXPECT_EQ(network.forceCommits, 1);
}

// The owner is built without a context, so set-up and consent have to work with no link handed in.
TEST(SaveOwnerWithoutLinks, RunsWithoutTheOnlineLayer)
{
    SnapshotDataProperty owner;
    owner.New();
    owner.Initialize();
    owner.ConsentedPrivacyPolicy();
    EXPECT_TRUE(owner.Data().Consented());
}

// ---- content keys -------------------------------------------------------------------------------------

TEST_F(SaveOwner, BonusKeyTurnsIntoAnEntryKeyOnlyWhenNoneIsLeft)
{
    struct Case
    {
        std::int64_t keys, bonus;
        eContentsKeyState before;
        std::int64_t keysAfter, bonusAfter;
    };
    // The bonus is spent only at zero keys: 0 and 2 become 1 and 1, while 1 and 2 stay. With
    // neither left, the request changes nothing and no count goes below zero.
    const Case cases[] = {
        {0, 2, eContentsKeyState::RequestBonus, 1, 1},
        {1, 2, eContentsKeyState::Accept, 1, 2},
        {0, 0, eContentsKeyState::None, 0, 0},
    };
    owner.New();
    for (auto type : {eContentsType::BossRush, eContentsType::GoldDungeon, eContentsType::TownOffense,
                      eContentsType::SBD, eContentsType::AbsoluteRing})
        for (const auto& c : cases)
        {
            owner.SetContentsKeyCount(type, c.keys);
            owner.SetContentsBonusKeyCount(type, c.bonus);
            EXPECT_EQ(owner.IsContainsContentsKey(type), c.before);
            owner.RequestTransitionKey(type);
            EXPECT_EQ(owner.GetContentsKeyCount(type), c.keysAfter);
            EXPECT_EQ(owner.GetContentsBonusKeyCount(type), c.bonusAfter);
        }
    // After the request the state moves from RequestBonus to Accept, so the caller can ask again
    // and enter.
    owner.SetContentsKeyCount(eContentsType::SBD, 0);
    owner.SetContentsBonusKeyCount(eContentsType::SBD, 2);
    owner.RequestTransitionKey(eContentsType::SBD);
    EXPECT_EQ(owner.IsContainsContentsKey(eContentsType::SBD), eContentsKeyState::Accept);
}

// Writes through the accessor and reads the field, or the other way round, so a mode mapped to
// another mode's field shows up.
TEST_F(SaveOwner, ContentAccessorsReachTheirOwnFields)
{
    owner.New();
    owner.SetContentsKeyCount(eContentsType::TownOffense, 7);
    owner.SetContentsBonusKeyCount(eContentsType::GoldDungeon, 8);
    owner.SetContentsSelectLevel(eContentsType::AbsoluteRing, 9);
    Data().SetSBDChallengeLevel(4);
    EXPECT_EQ(Data().TownOffenseKeyCount(), 7);
    EXPECT_EQ(Data().GoldDungeonBonusKeyCount(), 8);
    EXPECT_EQ(Data().AbsoluteRingSelectLevel(), 9);
    EXPECT_EQ(owner.GetContentsSelectLevel(eContentsType::AbsoluteRing), 9);
    EXPECT_EQ(owner.GetContentsChallengeLevel(eContentsType::SBD), 4);
    // Still the starting level: the write for AbsoluteRing did not reach this mode.
    EXPECT_EQ(owner.GetContentsSelectLevel(eContentsType::BossRush), 1);
}

TEST_F(SaveOwner, ModesWithoutKeysReadZeroAndIgnoreWrites)
{
    owner.New();
    for (auto type : {eContentsType::Normal, eContentsType::End})
    {
        owner.SetContentsKeyCount(type, 5);
        owner.SetContentsBonusKeyCount(type, 5);
        owner.SetContentsSelectLevel(type, 5);
        owner.RequestTransitionKey(type);
        EXPECT_EQ(owner.GetContentsKeyCount(type), 0);
        EXPECT_EQ(owner.GetContentsBonusKeyCount(type), 0);
        EXPECT_EQ(owner.GetContentsSelectLevel(type), 0);
        EXPECT_EQ(owner.GetContentsChallengeLevel(type), 0);
        EXPECT_EQ(owner.IsContainsContentsKey(type), eContentsKeyState::None);
    }
    // The writes above reached no tracked field, so they were dropped and not stored somewhere
    // else.
    EXPECT_TRUE(owner.GetChangeParameters().empty());
}

} // namespace
