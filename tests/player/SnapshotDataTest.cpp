/*
 * Checks the save record on its own: its starting values, the limits its setters and adders keep,
 * the gem event, and how far a clone is separate from its source. Records are built at one fixed
 * instant, so expected dates are exact. Whole records are compared through their written document,
 * which covers fields of different types in one check. The kept level test shows that a reader
 * holding on to a value still follows writes made directly in the record's map.
 */
#include "player/SnapshotData.h"

#include "SnapshotSamples.h"
#include "player/KeptCharacterLevel.h"
#include "player/SnapshotDocument.h"
#include "player/SnapshotRange.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace
{

using snapshot_samples::Utc;

// Has hours, minutes and seconds, so a timer cut down to its date would not compare equal.
const DateTime Now = Utc(2024, 3, 7, 16, 5, 9);

TEST(SnapshotData, NewRecordHoldsTheStartingValues)
{
    const SnapshotData data(Now);
    EXPECT_TRUE(data.IsValid());
    EXPECT_TRUE(data.IsFirstLogin());
    EXPECT_EQ(data.Gold(), 100.0);
    EXPECT_EQ(data.Gem(), 500);
    EXPECT_EQ(data.CurrentStageIndex(), 1);
    EXPECT_EQ(data.MainCharacter(), 1);
    for (auto level :
         {data.AttackDamage(), data.AttackSpeed(), data.HP(), data.HPRecovery(), data.CriticalProbability(),
          data.CriticalDamage(), data.DoubleShot(), data.TripleShot()})
        EXPECT_EQ(level, 1);
    EXPECT_EQ(data.VoidnessCount(), 84);
    EXPECT_EQ(data.VerticalBombCount(), 10);
    EXPECT_EQ(data.HorizontalBombCount(), 10);
    EXPECT_EQ(data.DailyRouletteSpinRemainedCount(), 5);
    EXPECT_EQ(data.DailyADGemCount(), 3);
    EXPECT_EQ(data.SeasonQuestDic(), (SnapshotData::LongArray<5>{5, 8, 11, 1, 2}));
    for (auto never :
         {data.PublicMesssageIndex(), data.SkillPoint(), data.AbilityPoint(), data.MasteryPoint(),
          data.EquipmentDrawEXP(), data.SkillDrawEXP(), data.PartnerDrawEXP()})
        EXPECT_EQ(never, 0);
    // No pattern is -1 and not 0; it is also the lowest number this field accepts.
    EXPECT_EQ(data.CurrentLibraryPatternID(), -1);
    EXPECT_EQ(data.BossRushKeyCount(), 2);
    EXPECT_EQ(data.BossRushBonusKeyCount(), 2);
    EXPECT_EQ(data.AbsoluteRingKeyCount(), 1);
    EXPECT_EQ(data.AbsoluteRingBonusKeyCount(), 1);
    // Empty text here, but no value at all in the field below: the two are different states and
    // are written differently.
    EXPECT_EQ(data.LastVersion(), std::string());
    EXPECT_FALSE(data.TranscationID().has_value());
}

TEST(SnapshotData, NewRecordOwnsTheStarterItemsAndStartsItsTimersNow)
{
    const SnapshotData data(Now);
    EXPECT_EQ(data.CharacterLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.CharacterExpDictionary().at("1"), 0);
    EXPECT_EQ(data.SkillLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.PartnerLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.EquipmentLevelDictionary().at("1"), 1);
    EXPECT_EQ(data.EquipmentLevelDictionary().at("101"), 1);
    EXPECT_EQ(data.EquipmentExpDictionary().at("101"), 0);
    EXPECT_EQ(data.PlunderBuildingLevelDictionary().at("1"), 1);
    // Starts empty although building "1" has a level. The save owner's set-up adds the date later.
    EXPECT_TRUE(data.PlunderBuildingLastReceivedDate().empty());

    EXPECT_EQ(data.CreateAccountDate(), Now);
    EXPECT_EQ(data.IdleRewardDate(), Now);
    EXPECT_EQ(data.LibraryVoidnessRewardDate(), Now);
    // The earliest date possible, which makes both the day and the week due for rollover at the
    // first set-up.
    EXPECT_EQ(data.CommitDate(), DateTimeMinValue);
    EXPECT_EQ(data.CommitWeek(), DateTimeMinValue);
}

// The event reports stores, not differences, so a listener may be called twice with the same
// count.
TEST(SnapshotData, EveryGemStoreRaisesTheEventEvenWithoutChange)
{
    SnapshotData data(Now);
    std::vector<std::int64_t> seen;
    data.OnChangedGem += [&](std::int64_t gems) { seen.push_back(gems); };
    data.SetGem(700);
    data.SetGem(700);
    data.SetGold(5.0); // other masked stores stay quiet
    EXPECT_EQ(seen, (std::vector<std::int64_t>{700, 700}));
}

// Every store keeps the number within its field's range, and sums saturate at the ends: at the cap
// of 2^53 more gold or gems change nothing, and no sum overflows on the way.
TEST(SnapshotData, StoresKeepToTheRangeAndSumsSaturateAtTheCap)
{
    // Up to 2^53 a double holds each whole number exactly, so the gold compared as double(cap)
    // below loses nothing.
    constexpr std::int64_t cap = SnapshotRange::Cap;
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    using Edit = void (*)(SnapshotData&);
    struct Case
    {
        const char* what;
        Edit edit;
        double gold;
        std::int64_t gems;
    };
    // A new record starts with 100 gold and 500 gems. Storing NaN gives 0 gold, while adding NaN
    // leaves the 100; adding -400 gems leaves 100. Adding the largest integer at the cap would
    // overflow a plain sum, so the limit has to apply before the addition.
    const Case cases[] = {
        {"negative amounts", [](SnapshotData& d) { d.SetGold(-1e12), d.SetGem(-5); }, 0, 0},
        {"beyond the cap", [](SnapshotData& d) { d.SetGold(1e300), d.SetGem(most); }, double(cap), cap},
        {"not a number", [](SnapshotData& d) { d.SetGold(std::nan("")), d.SetGem(1); }, 0, 1},
        {"infinities", [](SnapshotData& d) { d.SetGold(infinity), d.SetGem(2); }, double(cap), 2},
        {"one more at the cap",
         [](SnapshotData& d) { d.SetGold(double(cap)), d.SetGem(cap), d.AddGold(1), d.AddGem(1); },
         double(cap), cap},
        {"the largest additions at the cap",
         [](SnapshotData& d) { d.SetGold(double(cap)), d.SetGem(cap), d.AddGold(1e308), d.AddGem(most); },
         double(cap), cap},
        {"the largest subtractions",
         [](SnapshotData& d) { d.AddGold(-infinity), d.AddGem(std::numeric_limits<std::int64_t>::min()); }, 0,
         0},
        {"adding no number keeps the amount",
         [](SnapshotData& d) { d.AddGold(std::nan("")), d.AddGem(-400); }, 100, 100},
    };
    for (const Case& c : cases)
    {
        // A new record for each case, since some of them add to the starting amounts.
        SnapshotData data(Now);
        std::vector<std::int64_t> seen;
        data.OnChangedGem += [&](std::int64_t gems) { seen.push_back(gems); };
        c.edit(data);
        EXPECT_EQ(data.Gold(), c.gold) << c.what;
        EXPECT_EQ(data.Gem(), c.gems) << c.what;
        // Must stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty()) << c.what;
        EXPECT_EQ(seen.back(), c.gems) << c.what << ": the event tells the count stored";
    }
    // Lower ends differ by field: a level stops at 1, the pattern at -1 and a count at 0.
    SnapshotData data(Now);
    data.SetAttackDamage(0);
    data.SetCurrentLibraryPatternID(-5);
    data.SetDailyADGemCount(-1);
    data.SetGuideBitMask(-9); // a bit mask: any number
    EXPECT_EQ(data.AttackDamage(), 1);
    EXPECT_EQ(data.CurrentLibraryPatternID(), -1);
    EXPECT_EQ(data.DailyADGemCount(), 0);
    EXPECT_EQ(data.GuideBitMask(), -9);
}

TEST(SnapshotData, AKeptLevelFollowsEveryWayTheLevelMapIsWritten)
{
    SnapshotData live(Now);
    live.CharacterLevelDictionary().insert_or_assign("2", 4);
    SnapshotData other(Now);
    other.SetCharacterLevelDictionary({{"2", 9}});
    // Declared out here because the case that fills it returns a reference to the clone, which has
    // to outlive the lambda.
    std::unique_ptr<SnapshotData> copy;
    struct Case
    {
        const char* write;
        // Writes, and names the record read after it.
        std::function<const SnapshotData&()> apply;
        std::optional<std::int64_t> level;
    };
    // The cases build on each other: the level of "2" in the live record goes from 4 to 5,
    // disappears, comes back as 9 from the other record, and then becomes 6. Reordering them
    // changes the expected levels.
    const std::vector<Case> cases{
        {"a level raised in the map handed out",
         [&]() -> const SnapshotData&
         {
             // Writes through the reference the record handed out, with no setter call that could
             // announce the change.
             live.CharacterLevelDictionary().at("2") = 5;
             return live;
         },
         5},
        {"the whole map stored",
         [&]() -> const SnapshotData&
         {
             live.SetCharacterLevelDictionary({{"1", 1}});
             return live;
         },
         std::nullopt},
        {"the map copied from another record",
         [&]() -> const SnapshotData&
         {
             live.CopyField(SnapshotField::CharacterLevelDictionary, other);
             return live;
         },
         9},
        {"another record read",
         [&]() -> const SnapshotData&
         {
             // Cloned before the write, so the copy still says 9 while the live record says 6. An
             // answer kept from the wrong record would show.
             copy = live.Clone();
             live.CharacterLevelDictionary().at("2") = 6;
             return *copy;
         },
         9},
        {"the first record read again", [&]() -> const SnapshotData& { return live; }, 6},
    };
    // One object serves all the cases, so an answer remembered from the previous one can go stale;
    // the read below gives it a first answer to keep.
    KeptCharacterLevel kept;
    ASSERT_EQ(kept.Of(live, "2"), 4);
    for (const Case& c : cases)
    {
        const SnapshotData& record = c.apply();
        EXPECT_EQ(kept.Of(record, "2"), c.level) << c.write;
    }
    // The map copied from the other record held only "2", so this character has no level. The last
    // check then asks for "2" again, after the kept answer was for another key.
    EXPECT_EQ(kept.Of(live, "1"), std::nullopt) << "another character asked";
    EXPECT_EQ(kept.Of(live, "2"), 6);
}

TEST(SnapshotData, CloneReadsTheSameAndSharesNothing)
{
    // With the fields moved off their starting values, one that Clone skipped would differ in the
    // written document.
    SnapshotData source(Now);
    snapshot_samples::FillEveryField(source);
    auto copy = source.Clone();
    EXPECT_EQ(SnapshotDocument::Write(*copy), SnapshotDocument::Write(source));

    const auto before = SnapshotDocument::Write(*copy);
    // Edits containers of several kinds in place: a shared map, array or list would change the
    // clone as well.
    source.SkillLevelDictionary().insert_or_assign("55", 3);
    source.TraitArray()[2] = 99;
    source.PartnerCharacter()[0] = 4;
    source.UsedCoupon().push_back(8);
    source.SetGold(1.0);
    EXPECT_EQ(SnapshotDocument::Write(*copy), before);
}

// Listeners belong to the record they were added to. A clone that took them along would report its
// own gem stores to the source's listeners.
TEST(SnapshotData, CloneLeavesTheGemHandlersBehind)
{
    SnapshotData source(Now);
    int calls = 0;
    source.OnChangedGem += [&](std::int64_t) { ++calls; };
    auto copy = source.Clone();
    copy->SetGem(1);
    EXPECT_EQ(calls, 0);
}

} // namespace
