/*
 * Pins down the constants, conversions and lookup tables of ClientConst: the cache folder, the
 * number texts from 1 to 200, summon costs, grade colours, stage names and the maps from names to
 * enumeration values. Most values are written out as literals, so a change to a table has to be
 * repeated here on purpose. Stage names and deployment addresses come from sources that a test
 * installs in ClientConst; it removes them again at its end, since they would otherwise stay for
 * later tests.
 */
#include "core/ClientConst.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <stdexcept>

namespace
{

TEST(ClientConst, InitializeCreatesTheCacheFolder)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(ClientConst::Initialize(dir.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "Cache"));
    // The path uses forward slashes on all platforms and ends in one, so a file name can be
    // appended directly.
    EXPECT_EQ(ClientConst::CacheDirectoryPath(), dir.Path().generic_string() + "/Cache/");
    // A second start finds it there.
    EXPECT_TRUE(ClientConst::Initialize(dir.Path()));
}

TEST(ClientConst, InitializeReportsAFolderItCannotMake)
{
    testing_support::TempDir dir;
    // A plain file stands where the parent folder should be, so no folder can be created beneath
    // it.
    const auto blocker = dir.Write("file", "not a folder");
    std::string logged;
    auto previous =
        engine::Log::SetSink([&](engine::Log::Level, std::string_view message) { logged = message; });
    EXPECT_FALSE(ClientConst::Initialize(blocker));
    // The temporary sink refers to the local `logged`, so the old one has to return before this
    // function ends.
    engine::Log::SetSink(std::move(previous));
    EXPECT_NE(logged.find("cache folder"), std::string::npos) << logged;
}

TEST(ClientConst, NumberTextsFrom1To200)
{
    EXPECT_EQ(ClientConst::LongToString(1), "1");
    EXPECT_EQ(ClientConst::LongToString(101), "101");
    EXPECT_EQ(ClientConst::LongToString(200), "200");
    EXPECT_EQ(ClientConst::StringToLong("200"), 200);
    // The same text object every time: save keys are taken without allocating.
    EXPECT_EQ(&ClientConst::LongToString(7), &ClientConst::LongToString(7));
    // Both ends are strict: 0 and 201 throw instead of being formatted on demand. TryStringToLong
    // is the variant that reports a bad text through an empty result.
    EXPECT_THROW(ClientConst::LongToString(0), std::out_of_range);
    EXPECT_THROW(ClientConst::LongToString(201), std::out_of_range);
    EXPECT_THROW(ClientConst::StringToLong("201"), std::out_of_range);
    // Only the exact text of a number is accepted. A leading zero or a space makes it a different
    // key, although a number parser would take it.
    EXPECT_FALSE(ClientConst::TryStringToLong("01").has_value());
    EXPECT_FALSE(ClientConst::TryStringToLong(" 1").has_value());
    for (std::int64_t n = 1; n <= 200; ++n)
        EXPECT_EQ(ClientConst::StringToLong(ClientConst::LongToString(n)), n);
}

TEST(ClientConst, SummonItemLevelCosts)
{
    const auto& costs = ClientConst::RequireSummonItemLevelEXP();
    // The costs climb to 15 at index 9 and stay there through index 99; index 100 drops to 5.
    EXPECT_EQ(std::vector<std::int64_t>(costs.begin(), costs.begin() + 11),
              (std::vector<std::int64_t>{1, 2, 3, 4, 5, 7, 9, 11, 13, 15, 15}));
    EXPECT_EQ(costs[99], 15);
    // Indices 1 to 8 add up to 54, and the 91 entries from 9 to 99 add 15 each, 1365 in all, so
    // the sum below is 1419. The start value is 64 bits wide because accumulate sums in the type
    // of its start value.
    EXPECT_EQ(costs[100], 5);
    EXPECT_EQ(std::accumulate(costs.begin() + 1, costs.begin() + 100, std::int64_t{0}),
              2 + 3 + 4 + 5 + 7 + 9 + 11 + 13 + 15 * 91);
}

// ColorName wraps the grade's name in a rich-text colour tag whose six hex digits come from the
// red, green and blue channels. Each channel is clamped to 0..1 and scaled to 255: {2, -1, 0.5}
// becomes FF, 00 and 80, since 127.5 rounds up to 128.
TEST(ClientConst, GradeColourTexts)
{
    const auto& signs = ClientConst::GradeSignAttributes();
    EXPECT_EQ(signs.at(eTraitGrade::C).ColorName, "<color=#2F5EFF>C</color>");
    const std::pair<eTraitGrade, const char*> hex[] = {
        {eTraitGrade::F, "9E9E9E"}, {eTraitGrade::E, "D1D1D1"}, {eTraitGrade::D, "2FFF3E"},
        {eTraitGrade::C, "2F5EFF"}, {eTraitGrade::B, "FFDA45"}, {eTraitGrade::A, "FF2FC3"},
        {eTraitGrade::S, "2FFFF7"}, {eTraitGrade::SS, "FF2F2F"}};
    for (const auto& [grade, code] : hex)
    {
        // The expected text takes the name from the table itself, so this loop proves the colour
        // and the tag but not the name. The names of C and SS are checked as literals outside it.
        const auto& sign = signs.at(grade);
        EXPECT_EQ(sign.ColorName, "<color=#" + std::string(code) + ">" + sign.Name + "</color>");
    }
    EXPECT_EQ(signs.at(eTraitGrade::SS).Name, "SS");
    // Out-of-range channels are clamped.
    EXPECT_EQ(TraitGradeSignAttribute("X", {2.0f, -1.0f, 0.5f, 1.0f}).ColorName, "<color=#FF0080>X</color>");
}

TEST(ClientConst, LookupTables)
{
    EXPECT_EQ(ClientConst::AssetData().at(eAssetType::Coin).IconPath, "Icons/AssetIcons/00_Icon_GoldCoin");
    EXPECT_EQ(ClientConst::AssetData().at(eAssetType::TownOffenseKey).DescribeKey, 367);
    // Not every asset type has an entry, and at() throws for one that is absent. Code that takes
    // an arbitrary type has to ask first.
    EXPECT_FALSE(ClientConst::AssetData().contains(eAssetType::MasteryPoint));
    EXPECT_EQ(ClientConst::AssetData().size(), 22u);
    EXPECT_EQ(ClientConst::GradeGlowColorCode().at(eGradeType::Epic), (Color32{152, 25, 230, 255}));
    EXPECT_EQ(ClientConst::ContentsKeyRefillCount().at(eContentsType::AbsoluteRing), 1);
    EXPECT_FALSE(ClientConst::ContentsKeyRefillCount().contains(eContentsType::Normal));
    EXPECT_EQ(ClientConst::SynergyTypeToLocalizingArray().at(eSynergyType::Ruby),
              (std::vector<int>{1042, 1043, 1044}));
    EXPECT_EQ(ClientConst::PartnerTypeToLocalizingKey().at(ePartnerType::Fish), 357);
    EXPECT_EQ(ClientConst::PartnerOffset()[3], engine::Vector3(-3.25f, 0.22f, 0.0f));
    // Weights are fractions that must add up to 1. The comparison allows for the rounding of a
    // float sum.
    float weights = 0.0f;
    for (const auto& range : ClientConst::SBDRwardProbability())
        weights += range.Weight;
    EXPECT_FLOAT_EQ(weights, 1.0f);
    // 100 x 365 days plus 24 leap days make 36524.
    EXPECT_EQ(ClientConst::AttendanceEventEndDate() - ClientConst::AttendanceEventStartedDate(),
              std::chrono::days{36524})
        << "100 calendar years, 2100 is no leap year";
    EXPECT_NE(ClientConst::TriggerPressHash(), ClientConst::TriggerSelectingHash());
    // The trigger's id is the one derived from the parameter name \"Pressed\", so renaming the
    // parameter changes the id.
    EXPECT_EQ(ClientConst::AnimatorParameterId("Pressed"), ClientConst::TriggerPressHash());
}

// The full name joins a difficulty, chosen by the stage index, with the text that the second
// callback gives for that index. Difficulties change after each full hundred: 100 still belongs to
// the first and 101 opens the second. The \"0\" in the name of stage 100 comes from this test's
// callback, which returns 100 % 100. Indices below 1 or above 800 have no name.
TEST(ClientConst, StageFullNameByDifficulty)
{
    std::int64_t stage = 0;
    ClientConst::SetStageNameSource([&] { return stage; },
                                    [](std::int64_t index) { return std::to_string(index % 100); });
    const std::pair<std::int64_t, const char*> cases[] = {{0, ""},
                                                          {1, "보통 1"},
                                                          {100, "보통 0"},
                                                          {101, "어려움 1"},
                                                          {250, "매우 어려움 50"},
                                                          {399, "악몽 1 99"},
                                                          {450, "악몽 2 50"},
                                                          {600, "악몽 3 0"},
                                                          {650, "지옥 1 50"},
                                                          {800, "지옥 2 0"},
                                                          {801, ""},
                                                          {-5, ""}};
    for (const auto& [index, name] : cases)
    {
        stage = index;
        EXPECT_EQ(ClientConst::GetCurrentStageToFullNameString(), name) << index;
    }
    // The first callback refers to the local `stage`, so it is removed before that variable goes
    // out of scope. Without sources the name is empty.
    ClientConst::SetStageNameSource({}, {});
    EXPECT_EQ(ClientConst::GetCurrentStageToFullNameString(), "");
}

TEST(ClientConst, DeploymentAddresses)
{
    ClientConst::SetDeploymentSettings(
        {"https://example.org/privacy", "https://example.org/terms", "help@example.org"});
    EXPECT_EQ(ClientConst::GetPrivacyPolicyURL(), "https://example.org/privacy");
    EXPECT_EQ(ClientConst::GetTermsOfUse(), "https://example.org/terms");
    EXPECT_EQ(ClientConst::GetSupportMailAddress(), "help@example.org");
    // Puts empty settings back, so the example addresses do not reach later tests.
    ClientConst::SetDeploymentSettings({});
}

} // namespace

namespace
{

// Every member of each enumeration that table cells name, closing members included.
TEST(ClientConstEnumNames, EachMapHoldsEveryMemberOfItsEnumeration)
{
    ClientConst::InitializeEnumConverter();
    EXPECT_EQ(ClientConst::StringToStatusType().size(), 30u);
    EXPECT_EQ(ClientConst::StringToPartnerType().size(), 17u);
    EXPECT_EQ(ClientConst::StringToBackgroundType().size(), 34u);
    EXPECT_EQ(ClientConst::EffectChainType().size(), 4u);
    EXPECT_EQ(ClientConst::QuestType().size(), 19u);
    EXPECT_EQ(ClientConst::DailyQuestType().size(), 7u);
    EXPECT_EQ(ClientConst::AssetType().size(), 28u);
    EXPECT_EQ(ClientConst::GuideConditionType().size(), 13u);
    // The size is not the highest value plus one: there are 7 names here, yet AbsoluteRing has the
    // value 7. For AssetType the two do agree, with 28 names and 27 as the last value.
    EXPECT_EQ(ClientConst::ContentsType().size(), 7u);
    EXPECT_EQ(ClientConst::BlessType().size(), 3u);
    EXPECT_EQ(ClientConst::TraitGradeType().size(), 8u);
    EXPECT_EQ(ClientConst::StringToEncyclopediaType().size(), 4u);
    EXPECT_EQ(ClientConst::StringToPlunderRewardType().size(), 9u);
    EXPECT_EQ(ClientConst::StringToPlunderQuestType().size(), 9u);
    EXPECT_EQ(ClientConst::PurchasingType().size(), 6u);
    EXPECT_EQ(ClientConst::SeasonQuestType().size(), 2u);
    EXPECT_EQ(ClientConst::SeasonQuestMissionType().size(), 12u);
    EXPECT_EQ(ClientConst::SeasonPassType().size(), 2u);
    EXPECT_EQ(ClientConst::MissilePostEffectType().size(), 7u);
}

// The numbers are fixed as well as the names, so inserting or reordering a member fails here even
// when the map still has the right size.
TEST(ClientConstEnumNames, NamesGiveTheirValuesExactly)
{
    // The spelling is part of the lookup: table cells have to carry the name exactly as the
    // enumeration writes it.
    EXPECT_EQ(ClientConst::StringToStatusType().at("SpeciaAttackRange"), eStatusType::SpeciaAttackRange);
    EXPECT_EQ(ClientConst::StringToStatusType().at("End"), eStatusType::End);
    // Partner values are not list positions: there are 17 names, but this one stands for 1152.
    EXPECT_EQ(static_cast<int>(ClientConst::StringToPartnerType().at("Insect")), 1152);
    EXPECT_EQ(static_cast<int>(ClientConst::StringToBackgroundType().at("Garden_Night")), 29);
    EXPECT_EQ(static_cast<int>(ClientConst::StringToBackgroundType().at("Palace_Night")), 32);
    EXPECT_EQ(static_cast<int>(ClientConst::AssetType().at("Length")), 27);
    EXPECT_EQ(static_cast<int>(ClientConst::ContentsType().at("AbsoluteRing")), 7);
    EXPECT_EQ(static_cast<int>(ClientConst::StringToPlunderQuestType().at("Plunder8")), 7);
    EXPECT_EQ(static_cast<int>(ClientConst::SeasonQuestMissionType().at("Kill")), 11);
    // Looks up with a string_view, as a piece cut from a table line would be. Case and trailing
    // spaces count, so a cell has to be trimmed before the lookup.
    const std::string_view cell = "Gem";
    EXPECT_NE(ClientConst::AssetType().find(cell), ClientConst::AssetType().end());
    EXPECT_EQ(ClientConst::AssetType().find(std::string_view("gem")), ClientConst::AssetType().end());
    EXPECT_EQ(ClientConst::AssetType().find(std::string_view("Gem ")), ClientConst::AssetType().end());
}

} // namespace
