/*
 * Checks the way between the save record and its JSON document. Write puts out the fields in a
 * fixed order, and Read starts from a new record and lays the document's values over it. A value
 * of the wrong kind is an error and fails the read, while a number out of range, an unknown id or
 * key, or an array of the wrong length is repaired with a warning. Tests that look up ids in the
 * game tables keep a PlayerWorld alive while they read.
 */
#include "player/SnapshotDocument.h"

#include "PlayerWorld.h"
#include "SnapshotSamples.h"
#include "engine/Log.h"
#include "player/SnapshotData.h"
#include "player/SnapshotRange.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace
{

using Json = SnapshotDocument::Json;
using snapshot_samples::Utc;

const DateTime Now = Utc(2024, 3, 7, 16, 5, 9);

// Fields absent from the text keep the values of a record created at Now, so the results do not
// depend on the real clock.
SnapshotDocument::ReadResult ReadText(const std::string& text)
{
    return SnapshotDocument::Read(Json::parse(text), Now);
}

TEST(SnapshotDocument, FullRecordRoundTripsThroughItsText)
{
    SnapshotData data(Now);
    snapshot_samples::FillEveryField(data);
    data.SetTranscationID(std::nullopt);
    // 0.1 has no exact binary form, so the text must carry enough digits to give back the same
    // double.
    data.SetTraitPoint(0.1);
    // The cap itself is still in range and must come through with no warning.
    data.SetGold(static_cast<double>(SnapshotRange::Cap));
    const Json written = SnapshotDocument::Write(data);

    // Goes through real text, not just the JSON object, so the printed form of numbers and dates
    // is tested as well.
    auto result = ReadText(written.dump());
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    EXPECT_TRUE(result.Warnings.empty());
    EXPECT_EQ(SnapshotDocument::Write(*result.Data), written);
    // Spot checks of what a lossy form would get wrong.
    EXPECT_EQ(result.Data->Gold(), static_cast<double>(SnapshotRange::Cap));
    EXPECT_EQ(result.Data->TraitPoint(), 0.1);
    EXPECT_EQ(TicksOf(result.Data->IdleRewardDate()), TicksOf(data.IdleRewardDate()));
    EXPECT_EQ(result.Data->PlayerTotalTime(), data.PlayerTotalTime());
    EXPECT_FALSE(result.Data->TranscationID().has_value());
    std::vector<std::string> keys;
    for (const auto& [key, level] : result.Data->SkillLevelDictionary())
        keys.push_back(key);
    // The entries keep the order they were inserted in, which is sorted neither by text nor by
    // number.
    EXPECT_EQ(keys, (std::vector<std::string>{"12", "3", "101", "7"}));
}

TEST(SnapshotDocument, HasOneFieldPerPropertyNamedAsTheProperty)
{
    const Json written = SnapshotDocument::Write(SnapshotData(Now));
    // Stops on a wrong count, because the loop below turns a running number into a field and would
    // go past the last one.
    ASSERT_EQ(written.size(), SnapshotFieldCount);
    std::size_t i = 0;
    // The document's order is the order of the SnapshotField values, so moving one there moves it
    // in the file too.
    for (const auto& [key, value] : written.items())
        EXPECT_EQ(key, SnapshotFieldName(static_cast<SnapshotField>(i++)));
    // Written as a plain number on purpose beside the constant: adding or removing a field needs
    // an edit here.
    EXPECT_EQ(written.size(), 172u);
    // These spellings are the keys of the stored form. With a corrected one, Read would take the
    // field for absent and quietly use the new record's value.
    for (const char* misspelt :
         {"PublicMesssageIndex", "TranscationID", "IsGiveFiestPurchaseGift", "IsGivedGem"})
        EXPECT_TRUE(written.contains(misspelt)) << misspelt;
}

TEST(SnapshotDocument, WritesEachKindInItsDocumentForm)
{
    SnapshotData data(Now);
    // A 32-bit real is printed with its own shortest digits; widened to a double first, it would
    // read 0.10000000149011612.
    data.SetPlayerTotalTime(0.1f);
    // A tick is 100 nanoseconds, so 1234567 ticks are the seven decimals .1234567.
    data.SetCommitDate(DateTimeFromTicks(TicksOf(Utc(2024, 3, 7, 16, 5, 9)) + 1234567));
    const Json written = SnapshotDocument::Write(data);
    EXPECT_EQ(written["IsValid"], true);
    EXPECT_TRUE(written["Gem"].is_number_integer());
    EXPECT_TRUE(written["ConnectAmount"].is_number_unsigned());
    // A whole amount keeps its decimal point, so the field stays recognisable as a real.
    EXPECT_EQ(written["Gold"].dump(), "100.0");
    EXPECT_EQ(written["PlayerTotalTime"].dump(), "0.1");
    EXPECT_EQ(written["LastVersion"], "");
    EXPECT_TRUE(written["TranscationID"].is_null());
    EXPECT_EQ(written["CommitDate"], "2024-03-07T16:05:09.1234567Z");
    EXPECT_EQ(written["ConsentDateTime"], "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(written["TraitLock"].dump(), "[false,false,false,false,false]");
    EXPECT_EQ(written["EquipmentLevelDictionary"].dump(), R"({"1":1,"101":1})");
    EXPECT_EQ(written["UsedCoupon"].dump(), "[]");
}

TEST(SnapshotDocument, MissingFieldsKeepTheNewRecordValues)
{
    auto empty = ReadText("{}");
    ASSERT_TRUE(empty.Ok());
    EXPECT_EQ(SnapshotDocument::Write(*empty.Data), SnapshotDocument::Write(SnapshotData(Now)));

    // The unknown field "Extra" is passed over without an error, and the stored creation date wins
    // over Now.
    auto partial =
        ReadText(R"({"Gem": 42, "CreateAccountDate": "2020-01-02T03:04:05.0000000Z", "Extra": [1]})");
    ASSERT_TRUE(partial.Ok()) << partial.ErrorText();
    EXPECT_EQ(partial.Data->Gem(), 42);
    EXPECT_EQ(partial.Data->VoidnessCount(), 84);
    EXPECT_EQ(partial.Data->CreateAccountDate(), Utc(2020, 1, 2, 3, 4, 5));
}

TEST(SnapshotDocument, FieldOfTheWrongKindIsAnErrorNamingIt)
{
    struct Case
    {
        const char* document;
        const char* mentions;
    };
    // A number must first fit the field's type: 3000000000 is too big for 32 bits,
    // 18446744073709551615 for signed 64 bits, and -3.5e38 lies just beyond a 32-bit real. Such
    // values fail the read and are not pulled into range. Entries are counted from 0, so "two" is
    // entry 1. The culture's date form is refused for CommitDate, though the building times use
    // it.
    const Case cases[] = {
        {R"({"Gold": "lots"})", R"(field "Gold")"},
        {R"({"Gem": 1.5})", R"(field "Gem")"},
        {R"({"IsValid": 1})", R"(field "IsValid")"},
        {R"({"ConnectAmount": -1})", R"(field "ConnectAmount")"},
        {R"({"DailyADGemCount": 3000000000})", R"(field "DailyADGemCount")"},
        {R"({"KillCount": 18446744073709551615})", R"(field "KillCount")"},
        {R"({"LastVersion": 5})", R"(field "LastVersion")"},
        {R"({"PlayerTotalTime": 1e300})",
         R"(field "PlayerTotalTime": expected a number within the range of a 32-bit real)"},
        {R"({"AccelModeTime": -3.5e38})", R"(field "AccelModeTime")"},
        {R"({"CommitDate": "3/7/2024 4:05:09 PM"})", R"(field "CommitDate")"},
        {R"({"UsedCoupon": {}})", R"(field "UsedCoupon")"},
        {R"({"TraitArray": [1, "two", 3, 4, 5]})", R"(field "TraitArray" entry 1)"},
        {R"({"SkillLevelDictionary": {"1": 1, "2": null}})", R"(field "SkillLevelDictionary" key "2")"},
        {R"({"PrivateMessageDic": {"1": 7}})", R"(field "PrivateMessageDic" key "1")"},
        {R"({"DailyQuestsReceivedList": [null]})", R"(field "DailyQuestsReceivedList" entry 0)"},
        {R"([1, 2])", "not an object"},
    };
    for (const auto& c : cases)
    {
        auto result = ReadText(c.document);
        EXPECT_FALSE(result.Ok()) << c.document;
        EXPECT_NE(result.ErrorText().find(c.mentions), std::string::npos) << result.ErrorText();
    }
}

// Numbers out of their field's range load as the nearest number in range, ids that name no row of
// their table as the new record's, each with a warning naming the field, the number and the repair;
// what is written back from there reads without a warning.
TEST(SnapshotDocument, NumbersOutsideTheirRangesAreRepairedWithAWarningNamingThem)
{
    // Not used by name afterwards. It has to live through the test because Read checks stage and
    // hero ids against the tables.
    player_test::PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    using Read = double (*)(const SnapshotData&);
    // The readers return double so that one table can hold reals, counts and ids; even the cap
    // converts without loss.
    const Read gold = [](const SnapshotData& d) { return d.Gold(); };
    const Read gem = [](const SnapshotData& d) { return static_cast<double>(d.Gem()); };
    const Read stage = [](const SnapshotData& d) { return static_cast<double>(d.CurrentStageIndex()); };
    constexpr double cap = static_cast<double>(SnapshotRange::Cap);
    struct Case
    {
        const char* document;
        Read read;
        double repaired;
        const char* warning;
    };
    // JSON has no literal for NaN or infinity, so real fields accept them as text, and other text
    // such as "lots" is an error. Ids pass two checks: -7 fails the range of 1 and up, while
    // 99999999 is within it but has no row. Both end at 1. The largest 64-bit gem count fits its
    // type and is therefore cut to the cap instead of refused.
    const Case cases[] = {
        {R"({"Gold": -1e12})", gold, 0,
         R"(field "Gold": -1000000000000 is outside 0 to 9007199254740992; it became 0)"},
        {R"({"Gold": "NaN"})", gold, 0, R"(field "Gold": NaN is outside 0 to 9007199254740992; it became 0)"},
        {R"({"Gold": "Infinity"})", gold, cap,
         R"(field "Gold": Infinity is outside 0 to 9007199254740992; it became 9007199254740992)"},
        {R"({"Gem": -5})", gem, 0, R"(field "Gem": -5 is outside 0 to 9007199254740992; it became 0)"},
        {R"({"Gem": 9223372036854775807})", gem, cap,
         R"(field "Gem": 9223372036854775807 is outside 0 to 9007199254740992; it became 9007199254740992)"},
        {R"({"GoldDungeonKeyCount": -1000000})",
         [](const SnapshotData& d) { return static_cast<double>(d.GoldDungeonKeyCount()); }, 0,
         R"(field "GoldDungeonKeyCount": -1000000 is outside 0 to)"},
        {R"({"AttackDamage": -100})",
         [](const SnapshotData& d) { return static_cast<double>(d.AttackDamage()); }, 1,
         R"(field "AttackDamage": -100 is outside 1 to 9007199254740992; it became 1)"},
        {R"({"CharacterLevelDictionary": {"1": 3, "2": -100}})",
         [](const SnapshotData& d) { return static_cast<double>(d.CharacterLevelDictionary().at("2")); }, 1,
         R"(field "CharacterLevelDictionary" key "2": -100 is outside 1 to)"},
        {R"({"SelectSkillArray": [3, -2, 0, 0, 0, 0]})",
         [](const SnapshotData& d) { return static_cast<double>(d.SelectSkillArray()[1]); }, 0,
         R"(field "SelectSkillArray" entry 1: -2 is outside 0 to)"},
        {R"({"PlunderBuildingAccumulatedAssets": {"1": "-Infinity"}})",
         [](const SnapshotData& d) { return d.PlunderBuildingAccumulatedAssets().at("1"); }, 0,
         R"(field "PlunderBuildingAccumulatedAssets" key "1": -Infinity is outside 0 to)"},
        {R"({"DailyBuffTime": "NaN"})",
         [](const SnapshotData& d) { return static_cast<double>(d.DailyBuffTime()); }, 0,
         R"(field "DailyBuffTime": NaN is outside 0 to)"},
        {R"({"CurrentStageIndex": 99999999})", stage, 1,
         R"(field "CurrentStageIndex": 99999999 names no stage of the stage table; it became 1)"},
        {R"({"CurrentStageIndex": -7})", stage, 1,
         R"(field "CurrentStageIndex": -7 is outside 1 to 9007199254740992; it became 1)"},
        {R"({"CurrentStageIndex": 0})", stage, 1, R"(field "CurrentStageIndex": 0 is outside 1 to)"},
        {R"({"MainCharacter": 99999})",
         [](const SnapshotData& d) { return static_cast<double>(d.MainCharacter()); }, 1,
         R"(field "MainCharacter": 99999 names no hero of the character table; it became 1)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.document);
        const auto result = ReadText(c.document);
        ASSERT_TRUE(result.Ok()) << result.ErrorText();
        EXPECT_EQ(c.read(*result.Data), c.repaired);
        ASSERT_EQ(result.Warnings.size(), 1u);
        // Searched for as a part, since several expected texts give only the start of the message.
        EXPECT_NE(result.Warnings[0].find(c.warning), std::string::npos) << result.Warnings[0];
        // One repair must be enough: the record written out and read again gives no further
        // warning.
        EXPECT_TRUE(SnapshotDocument::Read(SnapshotDocument::Write(*result.Data), Now).Warnings.empty());
    }
    // Numbers in range and ids with a row load as they are.
    const auto fine =
        ReadText(R"({"Gold": 9007199254740992, "Gem": 0, "CurrentStageIndex": 1010, "MainCharacter": 2,
                                   "CurrentLibraryPatternID": -1, "GuideBitMask": -9})");
    ASSERT_TRUE(fine.Ok()) << fine.ErrorText();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(fine.Warnings.empty()) << fine.Warnings.front();
    EXPECT_EQ(fine.Data->CurrentStageIndex(), 1010);
    EXPECT_EQ(fine.Data->GuideBitMask(), -9);
}

// The keyed collections hold their entries under item indexes that the screens read back: a key
// that is no index, or names no row of its table, is dropped with a warning, and the field is
// marked repaired so that the stored save loses it too. The other entries stay.
TEST(SnapshotDocument, KeysOutsideTheTablesAreDroppedWithAWarning)
{
    player_test::PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    struct Collection
    {
        // The key to keep must have a row in that collection's own table, which is why equipment
        // uses "101" and daily quests "32". The value has the kind the collection stores: a count,
        // a real or a date text.
        const char* field;
        const char* kept;
        const char* value;
    };
    const Collection collections[] = {
        {"CharacterLevelDictionary", "1", "2"},
        {"CharacterExpDictionary", "1", "0"},
        {"MasteryLevelDictionary", "1", "0"},
        {"ResearchLevelDictionary", "1", "1"},
        {"EquipmentLevelDictionary", "101", "4"},
        {"EquipmentExpDictionary", "1", "0"},
        {"SkillLevelDictionary", "1", "1"},
        {"SkillExpDictionary", "1", "0"},
        {"PartnerLevelDictionary", "1", "1"},
        {"PartnerExpDictionary", "1", "0"},
        {"RelicLevelDictionary", "1", "1"},
        {"TreasureLevelDictionary", "1", "1"},
        {"EncyclopediaLevelDictionary", "1", "1"},
        {"DailyQuestsDictionary", "32", "1"},
        {"PlunderBuildingLevelDictionary", "1", "1"},
        {"PlunderBuildingAccumulatedAssets", "1", "2.5"},
        {"PlunderBuildingAccumulatedExp", "1", "3"},
        {"PlunderBuildingLastReceivedDate", "1", R"("3/7/2024 4:05:09 PM")"},
    };
    // Not index texts, and an index no table has a row for.
    const char* const badKeys[] = {"0", "999", "-5", "abc", "007", "150"};
    for (const Collection& c : collections)
    {
        SCOPED_TRACE(c.field);
        std::string entries = fmt::format(R"("{}": {})", c.kept, c.value);
        // The bad entries carry the same valid value, so only the key can be the reason for the
        // drop. "0" and "999" lie outside 1 to 200, and "007" is refused although it reads as 7,
        // because the lookup goes by text. "150" is a proper index without a row.
        for (const char* key : badKeys)
            entries += fmt::format(R"(, "{}": {})", key, c.value);
        // Doubled braces print a single one, so this yields an object with the one field holding
        // the entries.
        const auto result = ReadText(fmt::format(R"({{"{}": {{{}}}}})", c.field, entries));
        ASSERT_TRUE(result.Ok()) << result.ErrorText();
        const Json written = SnapshotDocument::Write(*result.Data);
        EXPECT_EQ(written[c.field].size(), 1u) << written[c.field].dump();
        EXPECT_TRUE(written[c.field].contains(c.kept)) << written[c.field].dump();
        ASSERT_EQ(result.Warnings.size(), std::size(badKeys));
        // Warnings follow the order of the entries: the first is about "0", the last about "150",
        // which gets the other wording because it passes as an index.
        EXPECT_NE(
            result.Warnings[0].find(fmt::format(R"(field "{}" key "0": is no index ("1" to "200"); the )"
                                                "entry is dropped",
                                                c.field)),
            std::string::npos)
            << result.Warnings[0];
        EXPECT_NE(result.Warnings.back().find(R"(key "150": names no )"), std::string::npos)
            << result.Warnings.back();
        // Six entries were dropped, but the field is listed once.
        ASSERT_EQ(result.Repaired.size(), 1u);
        EXPECT_EQ(SnapshotFieldName(result.Repaired[0]), std::string(c.field));
    }
}

// A research under way that the table does not know could never be finished, nor another one
// started: it is cleared with a warning.
TEST(SnapshotDocument, ARunningResearchTheTableDoesNotKnowIsCleared)
{
    player_test::PlayerWorld world(IDLERPG_SOURCE_ASSETS, TableRegistry::Game());
    // 13 has no row in the research table and 12 has one. 0 has none either, yet it means that
    // nothing is under way, so it passes without a warning.
    const auto unknown = ReadText(R"({"ResearchingIndex": 13})");
    ASSERT_TRUE(unknown.Ok()) << unknown.ErrorText();
    EXPECT_EQ(unknown.Data->ResearchingIndex(), 0);
    ASSERT_EQ(unknown.Warnings.size(), 1u);
    EXPECT_NE(unknown.Warnings[0].find(
                  R"(field "ResearchingIndex": 13 names no research of the research table; it became 0)"),
              std::string::npos)
        << unknown.Warnings[0];
    for (const char* known : {R"({"ResearchingIndex": 12})", R"({"ResearchingIndex": 0})"})
    {
        const auto read = ReadText(known);
        ASSERT_TRUE(read.Ok()) << read.ErrorText();
        EXPECT_TRUE(read.Warnings.empty()) << known;
    }
}

TEST(SnapshotDocument, AllErrorsAreReportedAtOnce)
{
    // Read goes on after a bad field, so both show up in one pass; HP is fine and adds nothing.
    auto result = ReadText(R"({"Gold": "x", "Gem": "y", "HP": 3})");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Errors.size(), 2u);
}

// Millions of bad entries make one short message: the first ten, then how many more.
TEST(SnapshotDocument, ManyBadEntriesListTenErrorsAndACount)
{
    std::string text = R"({"Gold": "x", "UsedCoupon": [)";
    // Together with Gold this makes 200001 errors, of which ten are kept and 199991 only counted.
    for (int i = 0; i < 200'000; ++i)
        text += i == 0 ? "{}" : ",{}";
    text += "]}";
    auto result = ReadText(text);
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.Errors.size(), SnapshotDocument::ReadResult::kListedErrors);
    EXPECT_EQ(result.MoreErrors, 200'001u - SnapshotDocument::ReadResult::kListedErrors);
    const std::string message = result.ErrorText();
    EXPECT_NE(message.find(R"(field "Gold")"), std::string::npos) << message;
    // Gold takes the first of the ten places, which leaves nine for the entries 0 to 8.
    EXPECT_NE(message.find(R"(field "UsedCoupon" entry 8)"), std::string::npos) << message;
    // The search text has no end mark, so it would also find entry 90 or 900.
    EXPECT_EQ(message.find(R"(field "UsedCoupon" entry 9)"), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with("\n… and 199991 more")) << message;
    // The message has a fixed number of lines, so its length does not grow with the document.
    EXPECT_LT(message.size(), 2000u);
}

TEST(SnapshotDocument, FixedArrayOfTheWrongLengthIsPaddedOrCutWithAWarning)
{
    int logged = 0;
    // Adds one for a warning and nothing for other levels. SetSink returns the sink it replaces,
    // which is put back further down.
    auto previous = engine::Log::SetSink([&](engine::Log::Level level, std::string_view)
                                         { logged += level == engine::Log::Level::Warning; });
    auto result = ReadText(
        R"({"TraitArray": [4, 5], "SeasonQuestDic": [9], "TraitLock": [true, true, true, true, true, true]})");
    ASSERT_TRUE(result.Ok()) << result.ErrorText();
    // Two of five entries are given, and the other three stay at the new record's 0.
    EXPECT_EQ(result.Data->TraitArray(), (SnapshotData::LongArray<5>{4, 5, 0, 0, 0}));
    // Padding keeps the new record's own entries.
    EXPECT_EQ(result.Data->SeasonQuestDic(), (SnapshotData::LongArray<5>{9, 8, 11, 1, 2}));
    // Six entries are given, and the sixth is cut off.
    EXPECT_EQ(result.Data->TraitLock(), (SnapshotData::BoolArray<5>{true, true, true, true, true}));
    engine::Log::SetSink(std::move(previous));
    // The same three repairs are logged and returned in the result, so a caller that ignores
    // Warnings still leaves a trace.
    EXPECT_EQ(logged, 3);
    ASSERT_EQ(result.Warnings.size(), 3u);
    EXPECT_NE(result.Warnings[0].find("TraitArray"), std::string::npos);
}

TEST(SnapshotDocument, NullTextAndEmptyTextStayApart)
{
    // LastVersion starts as empty text and TranscationID as no value, so the document turns both
    // round. A null that was taken for an absent field would leave the empty text in place.
    auto result = ReadText(R"({"LastVersion": null, "TranscationID": "", "Gold": 7})");
    ASSERT_TRUE(result.Ok());
    EXPECT_FALSE(result.Data->LastVersion().has_value());
    EXPECT_EQ(result.Data->TranscationID(), std::string());
    EXPECT_EQ(result.Data->Gold(), 7.0); // an integer is a number too
}

TEST(SnapshotDocument, DateTextsOutsideTheDocumentFormAreRejected)
{
    // The fraction of a second may be left out when reading, although Write puts out seven digits.
    EXPECT_EQ(SnapshotDocument::ParseDateText("2024-03-07T16:05:09Z"), Utc(2024, 3, 7, 16, 5, 9));
    // Digits fill up from the left: .5 is half a second, or 5000000 ticks, and not 5 ticks.
    EXPECT_EQ(TicksOf(*SnapshotDocument::ParseDateText("2024-03-07T16:05:09.5Z")),
              TicksOf(Utc(2024, 3, 7, 16, 5, 9)) + 5'000'000);
    // The form is strict: full date and time, a closing Z and no offset, one to seven digits after
    // a point. The calendar is checked as well, so February 30, hour 24 and year 0 are refused.
    for (const char* bad : {"", "2024-03-07", "2024-03-07T16:05:09", "2024-02-30T00:00:00Z",
                            "2024-03-07T24:00:00Z", "2024-03-07T16:05:09.12345678Z", "2024-03-07T16:05:09.Z",
                            "2024-03-07T16:05:09+01:00", "0000-01-01T00:00:00Z"})
        EXPECT_FALSE(SnapshotDocument::ParseDateText(bad).has_value()) << bad;
    EXPECT_EQ(SnapshotDocument::DateText(DateTimeMinValue), "0001-01-01T00:00:00.0000000Z");
    // A moment before the minimum date is written as the minimum, since year 0 could not be read
    // back.
    EXPECT_EQ(SnapshotDocument::DateText(DateTimeMinValue - std::chrono::hours(1)),
              "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ(SnapshotDocument::DateText(DateTimeMaxValue), "9999-12-31T23:59:59.9999999Z");
    const auto latest = Utc(9999, 12, 31, 23, 59, 59);
    // The last whole second of the calendar must survive both ways, without an overflow at the
    // upper end.
    EXPECT_EQ(SnapshotDocument::ParseDateText(SnapshotDocument::DateText(latest)), latest);
}

} // namespace
