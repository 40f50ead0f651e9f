/*
 * Pins down the results of the Utility helpers: spending item copies on levels, rounding,
 * directions and sort order, reading old date texts, escaping link text and opening a support
 * mail. The level tests pass two maps keyed by the item index as text, one with levels and one
 * with spare copies, and the helpers change both in place. Copies left over at level 100 move on
 * to the item with the next index in sets of five. The mail tests use process-wide settings, so
 * their fixture clears the link opener and the deployment settings when it ends.
 */
#include "core/Utility.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "core/Platform.h"
#include "engine/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono;
using LevelMap = Utility::LevelMap;

// Pairs each index with its text form, which is also the key of the level and copy maps.
std::vector<Utility::SummonItemKey> Keys(std::initializer_list<std::int64_t> indexes)
{
    std::vector<Utility::SummonItemKey> keys;
    for (std::int64_t index : indexes)
        keys.emplace_back(index, std::to_string(index));
    return keys;
}

TEST(Utility, SingleLevelUps)
{
    // The gap after 3 matters: the next item is the one with index + 1, not the next key in the
    // list, so item 3 has no successor although 100 follows it.
    const auto keys = Keys({1, 2, 3, 100, 101});
    struct Case
    {
        const char* name;
        std::int64_t index;
        LevelMap level;
        LevelMap exp;
        bool possible;
        LevelMap levelAfter;
        LevelMap expAfter;
    };
    // With 6 copies at level 100, one set of five gives item 2 a copy and 1 stays. If item 2 is
    // not owned yet, the set gives it level 1 and no copy. Where possible is false, both maps must
    // stay as they were, and a missing copies entry is not created.
    for (const Case& c : {
             Case{"level 1 with 2 copies", 1, {{"1", 1}}, {{"1", 2}}, true, {{"1", 2}}, {{"1", 0}}},
             Case{"level 1 with 1 copy", 1, {{"1", 1}}, {{"1", 1}}, false, {{"1", 1}}, {{"1", 1}}},
             Case{"level 99 with 15", 1, {{"1", 99}}, {{"1", 15}}, true, {{"1", 100}}, {{"1", 0}}},
             Case{"top level makes the next item owned",
                  1,
                  {{"1", 100}},
                  {{"1", 5}},
                  true,
                  {{"1", 100}, {"2", 1}},
                  {{"1", 0}, {"2", 0}}},
             Case{"top level gives the owned next item a copy",
                  1,
                  {{"1", 100}, {"2", 7}},
                  {{"1", 6}, {"2", 3}},
                  true,
                  {{"1", 100}, {"2", 7}},
                  {{"1", 1}, {"2", 4}}},
             Case{"no next row: the copies stay",
                  3,
                  {{"3", 100}},
                  {{"3", 9}},
                  false,
                  {{"3", 100}},
                  {{"3", 9}}},
             Case{"no copies entry", 1, {{"1", 5}}, {}, false, {{"1", 5}}, {}},
             Case{"not owned", 2, {}, {{"2", 50}}, false, {}, {{"2", 50}}},
             Case{"a corrupt level is left alone",
                  1,
                  {{"1", 250}},
                  {{"1", 50}},
                  false,
                  {{"1", 250}},
                  {{"1", 50}}},
             Case{"a negative level is left alone",
                  1,
                  {{"1", -3}},
                  {{"1", 50}},
                  false,
                  {{"1", -3}},
                  {{"1", 50}}},
         })
    {
        LevelMap level = c.level;
        LevelMap exp = c.exp;
        // The question comes first because the next call changes both maps; the two must give the
        // same answer.
        EXPECT_EQ(Utility::IsPossibleSummonItemLevelUpper(exp, level, c.index, keys), c.possible) << c.name;
        EXPECT_EQ(Utility::SummonItemLevelUpper(exp, level, c.index, keys), c.possible) << c.name;
        EXPECT_EQ(level, c.levelAfter) << c.name;
        EXPECT_EQ(exp, c.expAfter) << c.name;
    }
}

TEST(Utility, TopLevelWeaponDoesNotFeedTheFirstArmor)
{
    // Weapons are 1..100 and armor 101..200 in one table: weapon 100 has no next weapon.
    const auto keys = Keys({99, 100, 101});
    // The upper end is exclusive: {0, 101} covers weapons 1 to 100, so armor 101 does not count as
    // the successor of weapon 100. Without the range, the 12 copies would pass on two sets.
    const SummonLevelRagneStruct weapons{0, 101};
    LevelMap level{{"100", 100}, {"101", 1}};
    LevelMap exp{{"100", 12}, {"101", 0}};
    EXPECT_FALSE(Utility::IsPossibleSummonItemLevelUpper(exp, level, 100, keys, weapons));
    EXPECT_FALSE(Utility::SummonItemLevelUpper(exp, level, 100, keys, weapons));
    const auto results = Utility::AllLevelUpperSummonContents(eSummonType::Equip, keys, exp, level, weapons);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(exp.at("100"), 12);
    EXPECT_EQ(exp.at("101"), 0);
}

TEST(Utility, LevelCalculation)
{
    std::int64_t left = 0;
    // Returns the level reached and writes the unspent copies to the third argument. The step from
    // 99 to 100 costs 15, so 1000 copies leave 985.
    EXPECT_EQ(Utility::CalculateSummonItemLevel(1, 100, left), 12);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Utility::CalculateSummonItemLevel(0, 0, left), 0);
    EXPECT_EQ(Utility::CalculateSummonItemLevel(0, 1, left), 1);
    EXPECT_EQ(Utility::CalculateSummonItemLevel(99, 1000, left), 100);
    EXPECT_EQ(left, 985) << "the top level is never passed";
    // This one takes a single step at the price in the third argument and changes the other two: 4
    // copies pay for level 4 and leave 0, so the next call, at price 1, fails.
    std::int64_t level = 3;
    std::int64_t copies = 4;
    EXPECT_TRUE(Utility::OnCalculateSummonItemLevel(level, copies, 4));
    EXPECT_EQ(level, 4);
    EXPECT_EQ(copies, 0);
    EXPECT_FALSE(Utility::OnCalculateSummonItemLevel(level, copies, 1));
}

TEST(Utility, AutomaticLevelUpOfAKind)
{
    int combatPowerUpdates = 0;
    // The updater stays set after the call and this one captures a local, so an empty one replaces
    // it right after the pass.
    Utility::SetCombatPowerUpdater([&] { ++combatPowerUpdates; });
    const auto keys = Keys({1, 2, 3, 4, 5});
    LevelMap level{{"1", 1}, {"2", 98}, {"3", 95}, {"5", 100}};
    LevelMap exp{{"1", 100}, {"2", 15 + 15 + 12}, {"3", 15 * 5 + 4}, {"5", 40}};
    // Items are handled in key order, so copies passed up are spent in the same pass. Item 2
    // starts with 42 copies; two steps at 15 take it from 98 to 100.
    const auto results = Utility::AllLevelUpperSummonContents(eSummonType::Skill, keys, exp, level,
                                                              SummonLevelRagneStruct::Null);
    Utility::SetCombatPowerUpdater({});

    // Three results for five items: where sets pass on, the entry names the item that receives
    // them and DeltaLevel is the number of sets. Item 2's own climb to 100 has no entry.
    ASSERT_EQ(results.size(), 3u);
    // 54 copies reach level 9, 45 more level 12, one left.
    EXPECT_EQ(results[0].Index, 1);
    EXPECT_EQ(results[0].DeltaLevel, 11);
    EXPECT_FALSE(results[0].IsChangeGrade);
    EXPECT_EQ(level.at("1"), 12);
    EXPECT_EQ(exp.at("1"), 1);
    // Item 2 reaches 100 with 12 left: two sets pass to item 3, which is owned, 2 copies stay.
    EXPECT_EQ(results[1].Index, 3);
    EXPECT_EQ(results[1].DeltaLevel, 2);
    EXPECT_TRUE(results[1].IsChangeGrade);
    EXPECT_EQ(level.at("2"), 100);
    EXPECT_EQ(exp.at("2"), 2);
    // Item 3 spends its own copies and the two passed on in the same pass: 95 -> 100 with 6 left,
    // one set makes item 4 owned.
    EXPECT_EQ(results[2].Index, 4);
    EXPECT_EQ(results[2].DeltaLevel, 1);
    // 79 own copies and the 2 passed on make 81; five steps at 15 cost 75, and the set for item 4
    // takes 5 of the last 6.
    EXPECT_EQ(level.at("3"), 100);
    EXPECT_EQ(exp.at("3"), 1);
    EXPECT_EQ(level.at("4"), 1);
    EXPECT_EQ(exp.at("4"), 0);
    // Item 5 is the last row: its copies stay.
    EXPECT_EQ(level.at("5"), 100);
    EXPECT_EQ(exp.at("5"), 40);
    EXPECT_FALSE(level.contains("6"));
    // One update for the whole pass, however many items changed.
    EXPECT_EQ(combatPowerUpdates, 1);
}

TEST(Utility, AutomaticLevelUpKeepsToItsRange)
{
    const auto keys = Keys({100, 101, 102});
    const SummonLevelRagneStruct armor{100, 201};
    // The lower end is exclusive too: {100, 201} covers 101 to 200, so item 100 keeps its level
    // despite 50 copies.
    LevelMap level{{"100", 1}, {"101", 1}};
    LevelMap exp{{"100", 50}, {"101", 2}};
    const auto results = Utility::AllLevelUpperSummonContents(eSummonType::Equip, keys, exp, level, armor);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Index, 101);
    EXPECT_EQ(level.at("100"), 1) << "weapon 100 is outside the armor range";
}

TEST(Utility, Rounding)
{
    // Halves go away from zero. A value too large for int gives the largest int and NaN gives 0; a
    // plain cast of either would be undefined behavior.
    EXPECT_EQ(Utility::RoundToInt(2.5f), 3);
    EXPECT_EQ(Utility::RoundToInt(-2.5f), -3);
    EXPECT_EQ(Utility::RoundToInt(2.49f), 2);
    EXPECT_EQ(Utility::RoundToInt(-0.4f), 0);
    EXPECT_EQ(Utility::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Utility::RoundToInt(std::nanf("")), 0);

    struct Case
    {
        float value;
        int decimals;
        float rounded;
    };
    // With a decimals argument the results match adding a half and cutting off the fraction, so
    // negatives lean towards zero: -1.29 becomes -12.9 + 0.5 = -12.4, cut to -12, giving -1.2.
    // Negative decimals return the value unchanged. The float nearest to 0.005 lies slightly below
    // it and goes to 0.
    for (const Case& c :
         {Case{1.25f, 1, 1.3f}, Case{1.249f, 1, 1.2f}, Case{-1.25f, 1, -1.2f}, Case{-1.29f, 1, -1.2f},
          Case{2.5f, 0, 3.0f}, Case{0.0f, 2, 0.0f}, Case{3.14159f, 2, 3.14f}, Case{7.7f, -1, 7.7f},
          Case{0.0051f, 2, 0.01f}, Case{0.005f, 2, 0.0f}})
        EXPECT_FLOAT_EQ(Utility::Round(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;

    // Without the decimals argument halves go away from zero again, so -2.5 gives -3.
    EXPECT_EQ(Utility::Round(2.5f), 3.0f);
    EXPECT_EQ(Utility::Round(-2.5), -3.0);
    EXPECT_DOUBLE_EQ(Utility::Round(1.235, 2), 1.24);
    // A value a hair under a whole number counts as that number: 1.9999999f is stored just below 2
    // and still gives 2, while 0.999 gives 0. Other values go down, so -0.5 gives -1.
    EXPECT_EQ(Utility::FloorToInt(engine::Vector3{1.9999999f, -0.5f, 3.0f}), (Vector3Int{2, -1, 3}));
    EXPECT_EQ(Utility::FloorToInt(engine::Vector2{-1.0f, 0.999f}), (Vector2Int{-1, 0}));
}

TEST(Utility, Geometry)
{
    // The order falls by 20 per unit: 14600 - 20 × 1 = 14580, and -20 gives 14600 + 400 = 15000.
    EXPECT_EQ(Utility::GetLayerOrder(0.0f), 14600);
    EXPECT_EQ(Utility::GetLayerOrder(1.0f), 14580);
    EXPECT_EQ(Utility::GetLayerOrder(-20.0f), 15000);
    EXPECT_FLOAT_EQ(Utility::QuadraticFunction(2.0f, 1.0f, 3.0f, 4.0f), 21.0f);
    // Angles are in degrees, counter-clockwise from the x axis. The tolerances absorb the small
    // errors of float trigonometry.
    const engine::Vector3 turned = Utility::GetDirectionFromOriginPoint({1.0f, 0.0f}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_NEAR(Utility::LookAt({0, 0, 0}, {0, 2, 0}).eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(Utility::LookAt({1, 1, 0}, {0, 1, 0}).eulerAngles().z, 180.0f, 1e-3f);
    // Equal points have no direction between them, so no rotation is expected.
    EXPECT_EQ(Utility::LookAt({1, 1, 1}, {1, 1, 1}), engine::Quaternion::identity());
}

// Each half-day marker comes with its own field order: month first with PM, year first with 上午/下午,
// day first with SA/CH. So 3/7 with PM and 7/3 with CH are both 7 March. At twelve, 12:30 in the
// morning half is hour 0 and in the afternoon half hour 12.
TEST(Utility, OldMailDates)
{
    struct Case
    {
        const char* text;
        DateTime value;
    };
    const auto at = [](int y, unsigned mo, unsigned d, int h, int mi, int s)
    { return DateTime{sys_days{year{y} / mo / d}} + hours{h} + minutes{mi} + seconds{s}; };
    for (const Case& c : {
             Case{"3/7/2024 4:05:09 PM", at(2024, 3, 7, 16, 5, 9)},
             Case{"2023/3/7 下午 03:00:00", at(2023, 3, 7, 15, 0, 0)},
             Case{"2023/3/7 上午 03:00:00", at(2023, 3, 7, 3, 0, 0)},
             Case{"2023/3/7 下午 12:30:00", at(2023, 3, 7, 12, 30, 0)},
             Case{"2023/3/7 上午 12:30:00", at(2023, 3, 7, 0, 30, 0)},
             Case{"7/3/2023 3:00:00 CH", at(2023, 3, 7, 15, 0, 0)},
             Case{"7/3/2023 3:00:00 SA", at(2023, 3, 7, 3, 0, 0)},
             Case{"7/3/2023 12:15:00 CH", at(2023, 3, 7, 12, 15, 0)},
             Case{"7/3/2023 12:15:00 SA", at(2023, 3, 7, 0, 15, 0)},
             Case{"31/12/2023 11:59:59 CH", at(2023, 12, 31, 23, 59, 59)},
         })
    {
        EXPECT_EQ(Utility::TryMigrationParseDateTime(c.text), c.value) << c.text;
        EXPECT_EQ(Utility::MigrationParseDateTime(c.text), c.value) << c.text;
    }
    // Cut-off text, month 13, hour 13 beside a marker and 31 February all give no value. The
    // second function returns DateTimeMinValue instead, the only sign of failure its caller gets.
    for (const char* bad : {"", "yesterday", "2023/3/7 下午", "2023/13/7 下午 03:00:00",
                            "2023/3/7 下午 13:00:00", "7/3/2023 x:00:00 CH", "31/2/2023 1:00:00 SA"})
    {
        EXPECT_FALSE(Utility::TryMigrationParseDateTime(bad).has_value()) << bad;
        EXPECT_EQ(Utility::MigrationParseDateTime(bad), DateTimeMinValue) << bad;
    }
}

TEST(Utility, EscapeURL)
{
    // A space becomes %20, not a plus, and a real plus becomes %2B. Other text is escaped byte by
    // byte in UTF-8, so one Korean syllable gives three codes.
    EXPECT_EQ(Utility::EscapeURL("Hello World"), "Hello%20World");
    EXPECT_EQ(Utility::EscapeURL("a+b&c=d?"), "a%2Bb%26c%3Dd%3F");
    EXPECT_EQ(Utility::EscapeURL("line\nbreak"), "line%0Abreak");
    EXPECT_EQ(Utility::EscapeURL("안"), "%EC%95%88");
    EXPECT_EQ(Utility::EscapeURL("keep-_.*"), "keep-_.*");
}

// Fixes the device details so that the mail text can be compared whole, and collects links instead
// of opening them.
class SupportMail : public ::testing::Test
{
protected:
    SupportMail()
    {
        Platform::SetDeviceModel("TestPhone");
        Platform::SetAppVersion("1.2.3");
        Platform::SetPlatformName("Linux");
        Platform::SetUrlOpener(
            [this](std::string_view url)
            {
                opened.emplace_back(url);
                return true;
            });
    }
    ~SupportMail() override
    {
        // The opener captures this, so it must not outlive the fixture.
        Platform::SetUrlOpener({});
        ClientConst::SetDeploymentSettings({});
    }
    std::vector<std::string> opened;
};

TEST_F(SupportMail, OpensOneMailtoLinkWithTheDetails)
{
    ASSERT_TRUE(Utility::SendToMail("help@example.org", "Bug report", "It broke", "user-1", "Guest"));
    ASSERT_EQ(opened.size(), 1u);
    // The details block comes before the user's own text. The expected link is built with
    // EscapeURL itself, so this checks the layout and leaves the escaping to its own test.
    const std::string details =
        "\n-------------------------------------\nID : user-1\nDEVICE MODEL : TestPhone"
        "\nVERSION : 1.2.3\nPLATFORM : Linux\nLOGIN : Guest"
        "\n-------------------------------------\n\nIt broke";
    EXPECT_EQ(opened[0], "mailto:help@example.org?subject=Bug%20report&body=" + Utility::EscapeURL(details));
}

TEST_F(SupportMail, TheAddressIsASettingAndMustBeSafe)
{
    // The third setting is the address used by the shorter SendToMail, which takes none of its
    // own.
    ClientConst::SetDeploymentSettings({"", "", "support@example.org"});
    ASSERT_TRUE(Utility::SendToMail("t", "b", "u", "p"));
    ASSERT_EQ(opened.size(), 1u);
    // A search limited to position 0 is a test for a prefix.
    EXPECT_EQ(opened[0].rfind("mailto:support@example.org?subject=t&body=", 0), 0u);

    auto previous = engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    // A question mark, ampersand, space or line break in the address would mix with the syntax of
    // the link, so such an address is refused, as is one that is empty or has no @ sign.
    for (const char* bad : {"", "nobody", "a@b.c?cc=evil@x.y", "a@b.c\nBcc: x", "a b@c.d", "a@b.c&body=x"})
        EXPECT_FALSE(Utility::SendToMail(bad, "t", "b", "u", "p")) << bad;
    engine::Log::SetSink(std::move(previous));
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
