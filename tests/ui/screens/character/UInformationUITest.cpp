/*
 * Exercises the information tab of the character menu: profile, experience bar, feeding of stones,
 * brief and detail panels, passive tooltip and level announcements. The constructor makes hero 1
 * the main character at level 30 with 5 experience, and tests that need another state override it,
 * mostly before OpenTab. Taps and holds go in through the driver or the raw pointer input, frames
 * are then advanced, and results are read from labels, images, the save and the sound log. The
 * announcement tests instead raise the level event directly, without levelling anyone. Expected
 * numbers are worked out from the formulas and tables, or measured on the labels themselves.
 */
#include "ui/screens/character/UInformationUI.h"

#include "core/ClientConst.h"
#include "core/DigitExtension.h"
#include "data/CharacterSkillData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "player/PlayerAnalytics.h"
#include "player/PlayerCharacters.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/RealFonts.h"
#include "ui/hud/UPassiveTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/BrieflyInfoRect.h"
#include "ui/screens/character/CharacterLooks.h"
#include "ui/screens/character/CharacterScreenFixture.h"
#include "ui/screens/character/DetailInfoRect.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <regex>

namespace
{
using Info = UInformationUI;
// Expected once for each stone fed, whether by a tap or by a hold.
constexpr std::int32_t kFeedSound = 20001;
// Expected when a tap on the upgrade button feeds nothing because the hero is at the top level.
constexpr std::int32_t kRefusedSound = 20012;

class UInformationUITest : public testing_support::CharacterScreenFixture
{
protected:
    UInformationUITest()
    {
        Own(1, 30, 5);
        Player::Data().SetMainCharacter(1);
    }

    static std::string Tab(std::string_view path)
    {
        return Safe("UMainUI/CharacterRect/InformationRect/" + std::string(path));
    }
    static std::string Brief(std::string_view path) { return Tab("BrieflyInfoRect/" + std::string(path)); }
    // The index counts from 0. For hero 1, passive 0 opens at level 25 and passive 2 at level 50,
    // so at the fixture's level 30 the first is on and the third is locked.
    static std::string Passive(int i)
    {
        return Brief(std::string(BrieflyInfoRect::kPassivePath) + "/Btn_Passive" + std::to_string(i));
    }
    // Empties the sound log after opening, so that Played counts just what the test does next. A
    // failed ASSERT leaves this helper alone, not the test.
    void OpenTab()
    {
        ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
        Frames(1);
        sounds.played.clear();
    }
    // Counts since the log was last cleared, not since the start of the test.
    int Played(std::int32_t sound) const
    {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sound));
    }
    // Looks the flag up by name among the Items event's custom data. A missing entry gives -1,
    // which keeps "not there" apart from a recorded 0.
    std::int64_t CharacterFlag() const
    {
        const auto flags =
            Player::SnapshotDataProperty().Analytics().GetCustomData(eAnalyticsEventType::Items);
        const auto it = std::find_if(flags.begin(), flags.end(),
                                     [](const auto& flag) { return flag.first == "ReinforcedCharacter"; });
        return it == flags.end() ? -1 : it->second;
    }
    // The cast is unchecked, so the path must lead to an object laid out by a RectTransform.
    engine::Vector2 Size(const std::string& path) const
    {
        return static_cast<engine::RectTransform&>(driver.Find(path)->transform()).sizeDelta();
    }
    // Measured with no width limit, so the text is not wrapped and the result is the length of its
    // natural lines.
    float Width(const std::string& path) const
    {
        auto* label = driver.Find(path)->GetComponent<engine::ui::Label>();
        return label->GetPreferredValues(engine::ui::Label::kUnlimited, 60.0f).x;
    }
    float Height(const std::string& path) const
    {
        auto* label = driver.Find(path)->GetComponent<engine::ui::Label>();
        return label->GetPreferredValues(engine::ui::Label::kUnlimited, 60.0f).y;
    }
};

TEST_F(UInformationUITest, ShowsTheProfileTheExperienceBarAndThePassives)
{
    OpenTab();
    const auto& row = *DataManager::Find<CharacterTable>()->Item(1);
    // Searched for rather than compared, because the name line also carries the grade sign in
    // front of the name.
    EXPECT_NE(driver.Text(Tab(Info::kNamePath)).find(LocalizingManager::GetLocalizing(row.NameKey)),
              std::string::npos);
    EXPECT_EQ(driver.Text(Tab(Info::kLevelPath)), "Lv 30");
    // The bar runs to round(30 x 3.727 + 26.6) = 138.
    EXPECT_EQ(driver.Text(Tab(Info::kExpTextPath)), "5/138");
    EXPECT_FLOAT_EQ(driver.Find(Tab(Info::kExpFillPath))->GetComponent<engine::ui::Image>()->fillAmount(),
                    5.0f / 138.0f);
    EXPECT_TRUE(driver.IsVisible(Tab(Info::kBriefPath)));
    EXPECT_FALSE(driver.IsVisible(Tab(Info::kDetailPath)));
    // Level 30 is past the 25 that the first passive needs.
    EXPECT_TRUE(driver.Find(Passive(0))->GetComponent<CharacterPassiveButton>()->IsOn());
    EXPECT_FALSE(driver.Find(Passive(1))->GetComponent<CharacterPassiveButton>()->IsOn());
}

TEST_F(UInformationUITest, OnlyTheGradeSignOfTheNameLineIsDrawnInTheGradeColour)
{
    OpenTab();
    const auto& row = *DataManager::Find<CharacterTable>()->Item(1);
    const TraitGradeSignAttribute& sign = ClientConst::GradeSignAttributes().at(row.Grade);
    const auto& label = *driver.Find(Tab(Info::kNamePath))->GetComponent<engine::ui::Label>();
    const std::string name = LocalizingManager::GetLocalizing(row.NameKey);
    EXPECT_EQ(label.plainText(), sign.Name + " " + name);
    // Compares each channel with a tolerance of 0.01 and leaves alpha out.
    auto same = [](engine::Color a, engine::Color b)
    { return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f; };
    ASSERT_FALSE(same(label.color(), sign.ColorCode)) << "the label's own colour must tell the two apart";
    // The label's spans as it draws them: a span without a colour of its own takes the label's.
    std::vector<engine::ui::RichText::Span> spans;
    engine::ui::RichText::Parse(label.text(), label.richText(), spans);
    std::string inGrade, inOwn;
    // Sorts the text by the colour it is really drawn in: spans in the grade colour are joined in
    // inGrade, the others in inOwn.
    for (const engine::ui::RichText::Span& span : spans)
        (same(span.colored ? span.color : label.color(), sign.ColorCode) ? inGrade : inOwn) += span.text;
    // An exact match: had the space or part of the name taken the grade colour, inGrade would be
    // longer than the sign. The space therefore ends up in inOwn, which is why the name is only
    // searched for there.
    EXPECT_EQ(inGrade, sign.Name);
    EXPECT_NE(inOwn.find(name), std::string::npos) << inOwn;
}

TEST_F(UInformationUITest, TheBarTargetFollowsTheLevel)
{
    // From round(level x 3.727 + 26.6): level 1 gives 30.327, rounded down to 30, and level 99
    // gives 395.573, rounded up to 396. Level 99 is the last one that has a next level to fill
    // towards.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 30}, {10, 64}, {50, 213}, {99, 396}};
    for (const auto& [level, target] : cases)
        EXPECT_EQ(Info::TargetExp(level), target) << level;
}

TEST_F(UInformationUITest, AOneSecondHoldFeedsAboutFifteenStonesAfterAQuarterSecond)
{
    Stones(100);
    OpenTab();
    // The pointer is pressed and released by hand because a driver click would be a tap, not a
    // hold.
    const engine::Vector2 at = driver.Center(Tab(Info::kUpgradePath));
    engine::Input::PointerDown(0, at);
    // At sixty frames a second this is a quarter of a second, the delay before a hold starts to
    // feed.
    Frames(15);
    EXPECT_EQ(Stones(), 100) << "nothing in the first quarter second";
    // Completes the second. The 45 frames bring about fifteen stones, one every three frames or
    // so.
    Frames(45);
    engine::Input::PointerUp(0, at);
    Frames(1);
    const std::int64_t fed = 100 - Stones();
    // One stone of leeway each way, as the first or last feed may fall on either side of a frame.
    EXPECT_GE(fed, 14);
    EXPECT_LE(fed, 16);
    EXPECT_EQ(Played(kFeedSound), fed);
    // The release is given one frame to be handled before the state is read.
    EXPECT_FALSE(driver.Find(Tab(""))->GetComponent<UInformationUI>()->IsHolding());
}

TEST_F(UInformationUITest, ATapFeedsOneStoneAndAtTheTopLevelIsRefused)
{
    Stones(5);
    OpenTab();
    // A tap feeds its one stone without waiting for the hold's delay.
    ASSERT_TRUE(driver.Click(Tab(Info::kUpgradePath)));
    EXPECT_EQ(Stones(), 4);
    EXPECT_EQ(Played(kFeedSound), 1);
    EXPECT_EQ(CharacterFlag(), 1);

    // Clears the 1 left by the first tap; otherwise the check at the end could not tell whether
    // the refused tap had set it.
    Player::SnapshotDataProperty().Analytics().ResetEventParameters(eAnalyticsEventType::Items);
    // Raises the hero while the tab stays open; the frame after it lets the screen catch up before
    // the tap.
    Own(1, PlayerCharacters::MaxLevel);
    Frames(1);
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Tab(Info::kUpgradePath)));
    // The refused tap must not use up a stone either.
    EXPECT_EQ(Stones(), 4);
    EXPECT_EQ(Played(kFeedSound), 0);
    EXPECT_EQ(Played(kRefusedSound), 1);
    EXPECT_EQ(CharacterFlag(), 0) << "a refused tap is no level-up";
}

// The top level shows a full bar with the top level's text: on choosing a hero already at the top
// while the bar shows another's half, and reached by the stone that fills a nearly full bar.
TEST_F(UInformationUITest, AtTheTopLevelTheBarIsFullWithTheMaxText)
{
    // Reads the bar anew at each call, since it changes several times during the test.
    const auto fill = [this]
    { return driver.Find(Tab(Info::kExpFillPath))->GetComponent<engine::ui::Image>()->fillAmount(); };
    const auto expectTop = [&](const char* how)
    {
        EXPECT_EQ(driver.Text(Tab(Info::kLevelPath)), "Lv 100") << how;
        EXPECT_EQ(driver.Text(Tab(Info::kExpTextPath)), LocalizingManager::GetLocalizing(247)) << how;
        EXPECT_FLOAT_EQ(fill(), 1.0f) << how;
    };
    // Picks a hero through the selection screen as a player would, then makes sure that the choice
    // was saved and the screen is gone, so that what follows reads the tab itself.
    const auto choose = [&](std::int64_t hero)
    {
        OpenSelect();
        ASSERT_TRUE(driver.Click(Entry(hero)));
        ASSERT_TRUE(driver.Click(Select(UCharacterChangeUI::kSelectPath)));
        Frames(1);
        ASSERT_EQ(Player::Data().MainCharacter(), hero);
        ASSERT_FALSE(SelectScreen().IsActive());
    };
    // The target of level 99, that is 396, the last one before the top.
    const std::int64_t need = Info::TargetExp(PlayerCharacters::MaxLevel - 1);
    // The target at level 30 is 138, so half is 69 and the bar stands at exactly 0.5. A bar left
    // over from this hero would show up at once on the next one.
    Own(1, 30, Info::TargetExp(30) / 2);
    Own(2, PlayerCharacters::MaxLevel);
    // 395 of 396, one point short of the top level.
    Own(3, PlayerCharacters::MaxLevel - 1, need - 1);
    // A single stone is enough to close that gap.
    Stones(1);
    OpenTab();
    ASSERT_FLOAT_EQ(fill(), 0.5f);
    choose(2);
    expectTop("on choosing a hero at the top");

    choose(3);
    // The bar must show this hero's 395/396 first, so that the full bar after the tap is the work
    // of the stone and not left over from hero 2.
    ASSERT_FLOAT_EQ(fill(), static_cast<float>(need - 1) / static_cast<float>(need));
    ASSERT_TRUE(driver.Click(Tab(Info::kUpgradePath)));
    ASSERT_EQ(CharacterLooks::OwnedLevel(3), PlayerCharacters::MaxLevel);
    expectTop("by the last stone");
}

TEST_F(UInformationUITest, ThePassiveTooltipSizesItselfWithItsGaps)
{
    OpenTab();
    // The passives are the brief panel's last block, below its fold.
    driver.Scroll(driver.Center(Brief("Scroll View")), {0, -500});
    const std::string tooltip = Safe("UToolTipUI/PassiveTooltip");
    // Passive 0 is unlocked at level 30, so the tooltip opens with its unlocked layer.
    ASSERT_TRUE(driver.Click(Passive(0)));
    ASSERT_TRUE(driver.IsVisible(tooltip + "/UnlockedLayer"));
    // Measured once the tooltip is open, when the labels hold the text of this passive.
    const float line = Width(tooltip + "/UnlockedLayer/DescriptionTxt");
    const float all = Width(tooltip + "/UnlockedLayer/allCharactertext");
    // The two texts are stacked: the wider one sets the width, while their heights add up. The gap
    // is added once on each axis.
    EXPECT_FLOAT_EQ(Size(tooltip).x, std::max(line, all) + UPassiveTooltipUI::xAxisGap);
    EXPECT_FLOAT_EQ(Size(tooltip).y, Height(tooltip + "/UnlockedLayer/DescriptionTxt") +
                                         Height(tooltip + "/UnlockedLayer/allCharactertext") +
                                         UPassiveTooltipUI::yAxisGap);
    Frames(2);
    // Passive 2 needs level 50, so the same tooltip switches to the locked layer and names that
    // level.
    ASSERT_TRUE(driver.Click(Passive(2)));
    EXPECT_TRUE(driver.IsVisible(tooltip + "/LockedLayer"));
    EXPECT_EQ(driver.Text(tooltip + "/LockedLayer/DescriptionRect/textRect/levelText"), "LV50");
}

// The status button shows the sixteen lines, each named; the status screen's stats read the status
// table's rows at the save's levels (with no equipment and no passive of the hero nothing else adds to them),
// formatted as there; the skill button shows the brief panel again.
TEST_F(UInformationUITest, TheStatusButtonShowsTheSixteenLinesAndTheSkillButtonTheBriefPanel)
{
    using Line = DetailInfoRect::eDetailInformation;
    // A line of the detail panel with the text expected for its value.
    struct TableLine
    {
        Line line;
        std::string shown;
    };
    // The first band of each stat's rows, at the level set below.
    const TableLine fromTable[] = {
        {Line::HP, DigitExtension::ToCurrencyString(100 + (7 - 1) * 20)},
        {Line::HPRecovery, DigitExtension::ToCurrencyString(1 + (11 - 1) * 0.5)},
        {Line::AttackSpeed, "1.10"},         // 1 + (21 - 1) * 0.005
        {Line::CriticalProbability, "3.00"}, // (31 - 1) * 0.1
        {Line::CriticalDamage, DigitExtension::ToCurrencyString(50 + (16 - 1) * 1)},
    };
    ClearEquipment();
    // Below the hero's first passive (level 25).
    Own(1, 24);
    // A level counts from 1, so each value is the base plus (level - 1) steps: HP at 7 is 100 + 6
    // x 20 = 220, recovery at 11 is 1 + 10 x 0.5 = 6, critical damage at 16 is 50 + 15 = 65.
    Player::Data().SetHP(7);
    Player::Data().SetHPRecovery(11);
    Player::Data().SetAttackSpeed(21);
    Player::Data().SetCriticalProbability(31);
    Player::Data().SetCriticalDamage(16);
    OpenTab();
    ASSERT_TRUE(driver.Click(Tab(Info::kStatusPath)));
    EXPECT_TRUE(driver.IsVisible(Tab(Info::kDetailPath)));
    EXPECT_FALSE(driver.IsVisible(Tab(Info::kBriefPath)));
    const std::string list = Tab(std::string(Info::kDetailPath) + "/List/");
    EXPECT_EQ(driver.Text(list + "Text_Subject"), LocalizingManager::GetLocalizing(384));
    // Walks the enum by number, which needs its values to run from 0 to kLineCount - 1 without
    // holes.
    for (std::size_t i = 0; i < DetailInfoRect::kLineCount; ++i)
    {
        const auto line = static_cast<DetailInfoRect::eDetailInformation>(i);
        const std::string at = list + DetailInfoRect::LineName(line);
        EXPECT_FALSE(driver.Text(at + "/Text_PropertyName").empty()) << at;
        EXPECT_FALSE(driver.Text(at + "/Text_PropertyValue").empty()) << at;
    }
    // The lines outside this list are only checked for being filled in; these are compared to the
    // letter.
    for (const auto& [line, shown] : fromTable)
        EXPECT_EQ(driver.Text(list + DetailInfoRect::LineName(line) + "/Text_PropertyValue"), shown)
            << DetailInfoRect::LineName(line);
    ASSERT_TRUE(driver.Click(Tab(Info::kSkillPath)));
    EXPECT_TRUE(driver.IsVisible(Tab(Info::kBriefPath)));
    EXPECT_FALSE(driver.IsVisible(Tab(Info::kDetailPath)));
}

// The amounts read in unit letters and every rate with two decimals; the critical chance and damage
// read as the status screen shows them, in percent points (its 50.0, never a 1.5 multiplier).
TEST_F(UInformationUITest, TheDetailFormatsAreTwoDecimalsOrUnitLettersAsOnTheStatusScreen)
{
    using Line = DetailInfoRect::eDetailInformation;
    // Level 11 gives 50 + 10 x 1 = 60, shown with one decimal.
    Player::Data().SetCriticalDamage(11);
    // Level 101 gives 100 x 0.1 = 10, shown with two.
    Player::Data().SetCriticalProbability(101);
    OpenTab();
    ASSERT_TRUE(driver.Click(Tab(Info::kStatusPath)));
    const std::string list = Tab(std::string(Info::kDetailPath) + "/List/");
    const auto value = [&](Line line)
    { return driver.Text(list + DetailInfoRect::LineName(line) + "/Text_PropertyValue"); };
    EXPECT_EQ(value(Line::CriticalDamage), "60.0");
    EXPECT_EQ(value(Line::CriticalProbability), "10.00");
    // Used with regex_match, so the whole text has to fit: a unit letter, a percent sign or a
    // third decimal fails it.
    const std::regex twoDecimals("-?[0-9]+\\.[0-9]{2}");
    for (std::size_t i = 0; i < DetailInfoRect::kLineCount; ++i)
    {
        const auto line = static_cast<Line>(i);
        // These lines are written as amounts with unit letters, so the two-decimal rule does not
        // apply to them.
        if (line == Line::TotalDamage || line == Line::HP || line == Line::HPRecovery ||
            line == Line::CriticalDamage)
            continue;
        EXPECT_TRUE(std::regex_match(value(line), twoDecimals))
            << DetailInfoRect::LineName(line) << ": " << value(line);
    }
}

TEST_F(UInformationUITest, TheBasicAttackBlockIsTwoHundredHighUntilItsTextReachesOneTwenty)
{
    // Below 120 the height stays at 200; from 120 on it is the text plus 120, so 120 gives 240 and
    // 150 gives 270. It therefore jumps by 40 at the threshold, and 119 and 120 pin down both
    // sides.
    const std::pair<float, float> cases[] = {
        {0.0f, 200.0f}, {119.0f, 200.0f}, {120.0f, 240.0f}, {150.0f, 270.0f}};
    for (const auto& [text, height] : cases)
        EXPECT_FLOAT_EQ(BrieflyInfoRect::MeleeHeight(text), height) << text;
    OpenTab();
    const float shown = Size(Brief(BrieflyInfoRect::kMeleePath)).y;
    // The text is measured at the width it wraps to on the panel, since its height depends on the
    // number of lines.
    const float text = driver.Find(Brief(std::string(BrieflyInfoRect::kMeleePath) + "/Text_defaultAttack"))
                           ->GetComponent<engine::ui::Label>()
                           ->GetPreferredValues(BrieflyInfoRect::kAttackTextWidth)
                           .y;
    EXPECT_FLOAT_EQ(shown, BrieflyInfoRect::MeleeHeight(text));
    const float content = Size(Brief(BrieflyInfoRect::kContentPath)).y;
    // The scrolled content is exactly as high as its three blocks together, with no gap in
    // between; a taller attack text must lengthen it too.
    EXPECT_FLOAT_EQ(content, shown + Size(Brief(BrieflyInfoRect::kUniquePath)).y +
                                 Size(Brief(BrieflyInfoRect::kPassivePath)).y);
}

TEST_F(UInformationUITest, ALevelEventOpensThePassiveOrTheUniqueSkillAnnouncement)
{
    // Hero 3 is not the main character, so an announcement that reads the main character's data
    // would show the wrong stat.
    Own(3, 24);
    OpenTab();
    const std::string panel = Safe("UResultUI/CharacterLevelResult/ImageRect/");
    const auto& other = *DataManager::Find<CharacterTable>()->Item(3);
    // Reports level 25, the step of the first passive, so the announcement must name that
    // passive's stat.
    Player::SnapshotDataProperty().Characters().OnChangedCharacterLevelEvent(3, 25);
    Frames(1);
    ASSERT_TRUE(driver.IsVisible(panel + "itemNameText"));
    EXPECT_EQ(driver.Text(panel + "titleText"), LocalizingManager::GetLocalizing(551));
    const std::string stat =
        LocalizingManager::GetLocalizing(ClientConst::StatusToLocalizingKey().at(other.StatusTypeArr[0]));
    EXPECT_NE(driver.Text(panel + "itemNameText").find(stat), std::string::npos);
    EXPECT_EQ(driver.Text(panel + "valueText"), "LV 25");
    // The icon is the stat of the character that rose, not the main character's first passive.
    const std::string icon = driver.Find(Passive(0))
                                 ->GetComponent<CharacterPassiveButton>()
                                 ->UnlockedSprite(other.StatusTypeArr[0]);
    // Any image under the panel may carry the icon, so all of them are searched. The path ends in
    // a slash, which substr cuts off to reach the panel object itself.
    bool found = false;
    for (auto* image :
         driver.Find(panel.substr(0, panel.size() - 1))->GetComponentsInChildren<engine::ui::Image>())
        found = found || image->sprite() == ResultAssets::Sprite(icon);
    EXPECT_TRUE(found);
    // The first announcement is closed so that the second one is not read from its leftovers.
    ASSERT_TRUE(driver.Click(panel + "Btn_Exit"));

    // Level 3 is the step of the unique skill: the same panel now has another title and the
    // skill's name in place of a stat.
    Player::SnapshotDataProperty().Characters().OnChangedCharacterLevelEvent(3, 3);
    Frames(1);
    ASSERT_TRUE(driver.IsVisible(panel + "itemNameText"));
    EXPECT_EQ(driver.Text(panel + "titleText"), LocalizingManager::GetLocalizing(552));
    EXPECT_EQ(driver.Text(panel + "itemNameText"),
              LocalizingManager::GetLocalizing(other.CharacterSkill()->NameKey));
}

// The brief panel's column is drawn four times larger than its units; its labels' outlines are as
// thin on screen as the tab title's, not four times thicker (thick outlines fill small glyphs in
// dark boxes).
TEST_F(UInformationUITest, TheBriefColumnsOutlinesAreAsThinAsTheTabs)
{
    OpenTab();
    // Multiplies the outline by the label's accumulated scale, which makes labels under
    // differently scaled parents comparable.
    const auto onScreen = [&](const engine::ui::Label& label)
    { return label.outlineWidth() * label.transform().lossyScale().y; };
    const auto* title = driver.Find(Tab("Text_Subject"))->GetComponent<engine::ui::Label>();
    ASSERT_NE(title, nullptr);
    int outlined = 0;
    for (const auto* label :
         driver.Find(Tab("BrieflyInfoRect"))->GetComponentsInChildren<engine::ui::Label>(true))
    {
        // An outline with no opacity is not drawn, so its width does not matter.
        if (label->outlineColor().a <= 0)
            continue;
        ++outlined;
        EXPECT_LE(onScreen(*label), onScreen(*title) + 0.01f) << label->gameObject().name();
    }
    // Keeps the test from passing on an empty loop, should no label have an outline at all.
    EXPECT_GT(outlined, 3);
}

// The announcement of a unique skill shows its whole description, however long, in every
// language, measured with the game's fonts.
TEST_F(UInformationUITest, AUniqueSkillAnnouncementDrawsItsWholeDescriptionInEveryLanguage)
{
    testing_support::RealFonts fonts;
    OpenTab();
    const std::string panel = Safe("UResultUI/CharacterLevelResult/ImageRect/");
    int announced = 0;
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        // Set before the event is raised, so the announcement is composed in this language.
        language = lang;
        for (std::int64_t index = 1; index <= 20; ++index)
        {
            const auto* row = DataManager::Find<CharacterTable>()->Item(index);
            // The range 1 to 20 may hold indices without a row and characters without a unique
            // skill; neither has anything to announce.
            if (!row || !row->CharacterSkill())
                continue;
            Player::SnapshotDataProperty().Characters().OnChangedCharacterLevelEvent(index, 3);
            Frames(1);
            // Confirms that the panel shows this character's description before its fit is
            // measured; a text left from the previous pass would make the measurement worthless.
            EXPECT_EQ(driver.Text(panel + "valueText"),
                      LocalizingManager::GetLocalizing(row->CharacterSkill()->InfoKey));
            EXPECT_TRUE(driver.DrawsWhole(panel + "valueText"))
                << "character " << index << " language " << static_cast<int>(lang);
            ASSERT_TRUE(driver.Click(panel + "Btn_Exit"));
            ++announced;
        }
    }
    // At least eight characters in each of the five languages, so a loop that skips too many rows
    // is noticed.
    EXPECT_GE(announced, 5 * 8);
}

} // namespace

TEST_F(UInformationUITest, ThePanelOpensOnTheInformationTabAndItsTabButtonsSwitchTabs)
{
    // Addresses the panel that holds the tabs, one step above the paths that Tab builds.
    const auto panel = [](std::string_view path)
    { return Safe("UMainUI/CharacterRect/" + std::string(path)); };
    OpenTab();
    EXPECT_TRUE(driver.IsVisible(Tab("ProfileRect/Btn_ChangeCharacter")));
    EXPECT_FALSE(driver.IsVisible(panel("SkillRect")));
    EXPECT_EQ(driver.Text(panel("Btn_Information/Text")), LocalizingManager::GetLocalizing(1001));

    // A tab's button both shows its own content and hides that of the tab before, so each switch
    // is checked on both sides.
    ASSERT_TRUE(driver.Click(panel("Btn_Skill")));
    EXPECT_TRUE(driver.IsVisible(panel("SkillRect")));
    EXPECT_FALSE(driver.IsVisible(Tab("ProfileRect")));
    ASSERT_TRUE(driver.Click(panel("Btn_Relic")));
    EXPECT_TRUE(driver.IsVisible(panel("RelicRect")));
    EXPECT_FALSE(driver.IsVisible(panel("SkillRect")));

    // Closes the menu while the relic tab is showing, so the reopening below proves that the last
    // tab is not remembered.
    ASSERT_TRUE(driver.Click(panel("RelicRect/Btn_Exit")));
    OpenTab();
    EXPECT_TRUE(driver.IsVisible(Tab("ProfileRect"))) << "reopened on the information tab";
    EXPECT_FALSE(driver.IsVisible(panel("RelicRect")));
}
