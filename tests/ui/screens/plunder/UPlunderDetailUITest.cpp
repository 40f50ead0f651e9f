/*
 * Drives the detail panel of a plunder building with simulated clicks, a held pointer and stepped
 * frames, then compares the panel with the saved data, the model and the localized texts. The
 * fixture opens the map and zooms onto building 1 before a test body starts, so a test finds the
 * panel open and bound to that building. To look at another building, a test first leaves the
 * panel and lets the map zoom out, or closes the whole screen and opens it again. Levels are read
 * from the save, so a check of a level is a check of what would be kept.
 */
#include "ui/screens/content/plunder/UPlunderDetailUI.h"

#include "core/DigitExtension.h"
#include "data/CharacterData.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/PlunderData.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "ui/framework/RealFonts.h"
#include "ui/screens/content/plunder/UPlunderCharacterRectlUI.h"
#include "ui/screens/plunder/PlunderFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// The detail of building 1 (30 s, bronze upgrades), zoomed onto from the map, with bronze to spare.
class UPlunderDetailUITest : public testing_support::PlunderFixture
{
protected:
    UPlunderDetailUITest()
    {
        // So much bronze that the cost never ends a hold early. The character is assigned before
        // the screen opens because the upgrade button refuses a building without one.
        Data().SetTreasureBronze(1e12);
        Assign(1, 1);
        OpenPlunder();
        ZoomOnto(1);
    }
    // A failed assertion leaves this helper, not its caller. When the constructor calls it, gtest
    // then skips the test body; a test that calls it directly carries on after the failure.
    void ZoomOnto(int building)
    {
        ASSERT_TRUE(driver.Click(Row(building, "BGButton")));
        ASSERT_TRUE(Plunder().Detail().IsActive());
    }
    // The save keys buildings by their number written as text, so building 1 is "1". The building
    // must already have an entry, because at() does not add one.
    std::int64_t Level(int building = 1) const
    {
        return Data().PlunderBuildingLevelDictionary().at(std::to_string(building));
    }
    static std::string Upgrade() { return Detail("DescriptionRect/Btn_Upgrade"); }
    // Holds the upgrade button for `frames` frames, then lets go; the frame (0 = the press) of
    // each level gained.
    std::vector<int> Hold(int frames)
    {
        // The position is taken once, before the press, so press and release hit the same point
        // even if the button is replaced during the hold.
        const engine::Vector2 at = driver.Center(Upgrade());
        std::vector<int> gained;
        std::int64_t level = Level();
        engine::Input::PointerDown(0, at);
        // Runs frames + 1 times: frame 0 handles the press itself, so Hold(2) steps three frames
        // with the pointer down.
        for (int frame = 0; frame <= frames; ++frame)
        {
            Frames(1);
            // Compares with the level of the frame before, so a gain is booked to the frame it
            // happened in. Two levels within one frame would be booked as one entry.
            if (Level() != level)
                gained.push_back(frame);
            level = Level();
        }
        engine::Input::PointerUp(0, at);
        // One more frame lets the release take effect before the caller looks at the panel. A
        // level gained here would not be in the returned list.
        Frames(1);
        return gained;
    }
    static std::string Text(std::int32_t key) { return LocalizingManager::GetLocalizing(key); }
};

TEST_F(UPlunderDetailUITest, APressUpgradesOnceAndAHoldOncePerTenthOfASecondAfterTheFirstSecond)
{
    ASSERT_EQ(Level(), 1);
    const double bronze = Data().TreasureBronze();
    // Elements count from 0 and buildings from 1, so Element(0) is building 1. The cost is asked
    // for the level being left: GetEnhanceCost(1) pays the step from 1 to 2.
    const double cost = Plunder().Element(0).PlunderData()->GetEnhanceCost(1);
    // With the timing checked below, 120 frames give levels at 0, 67, 74, 81, 88, 95, 102, 109 and
    // 116: nine gains, ending at level 10.
    const std::vector<int> gained = Hold(120);
    ASSERT_GE(gained.size(), 3u);
    EXPECT_EQ(gained[0], 0) << "the press itself";
    // The delay gathers in 60 frames, then each step waits six frames for 0.1 s and one more.
    EXPECT_EQ(gained[1], 60 + 7);
    for (std::size_t i = 2; i < gained.size(); ++i)
        EXPECT_EQ(gained[i] - gained[i - 1], 7) << i;
    EXPECT_EQ(Level(), 1 + static_cast<std::int64_t>(gained.size()));
    EXPECT_DOUBLE_EQ(
        Data().TreasureBronze(), bronze - cost -
                                     [&]
                                     {
                                         double paid = 0;
                                         // The first step is already taken off as cost, so the sum
                                         // starts at level 2 and ends one below the level reached.
                                         // At level 10 it adds the costs of levels 2 to 9, the
                                         // eight steps of the hold.
                                         for (std::int64_t level = 2; level <= Level() - 1; ++level)
                                             paid +=
                                                 Plunder().Element(0).PlunderData()->GetEnhanceCost(level);
                                         return paid;
                                     }());
    EXPECT_FALSE(Plunder().Detail().IsHolding()) << "the release ends the hold";
    EXPECT_EQ(driver.Text(Detail("DescriptionRect/LevelInfo/LevelValue")), std::to_string(Level()));
    EXPECT_EQ(driver.Text(Row(1, "LevelField")), std::to_string(Level())) << "the zoomed row follows";
}

TEST_F(UPlunderDetailUITest, AReleaseBeforeASecondGivesOneUpgradeAndAHoldStopsAtLevel100)
{
    // Frame 50 lies before the first repeat at frame 67, so just the press counts and the building
    // is at level 2.
    EXPECT_EQ(Hold(50).size(), 1u);
    // The model raises the level directly, without the button, to come near the limit quickly.
    for (std::int64_t level = Level(); level < 97; ++level)
        Model().PlunderBuildingLevelUp(1);
    ASSERT_EQ(Level(), 97);
    // From 97 the press gives 98, frame 67 gives 99 and frame 74 gives 100. More than 200 held
    // frames remain in which a step past the limit would show.
    Hold(300);
    EXPECT_EQ(Level(), 100);
    EXPECT_FALSE(driver.IsVisible(Upgrade()));
    EXPECT_TRUE(driver.IsVisible(Detail("DescriptionRect/Btn_MaxLevel")));
    EXPECT_EQ(driver.Text(Detail("DescriptionRect/Btn_MaxLevel")), Text(UPlunderDetailUI::kMaxLevelKey));
}

TEST_F(UPlunderDetailUITest, WithoutACharacterOrBronzeAPressIsRefused)
{
    struct Case
    {
        std::int64_t character;
        double bronze;
    };
    // Each case lacks exactly one condition: first the character with bronze to spare, then the
    // bronze with a character at work.
    for (const Case& c : {Case{0, 1e12}, Case{1, 0}})
    {
        Assign(1, c.character);
        Data().SetTreasureBronze(c.bronze);
        // Cleared so that the last sound comes from this press and not from an earlier case.
        // back() below needs at least one sound to have been played.
        sounds.played.clear();
        Hold(2);
        EXPECT_EQ(Level(), 1) << c.character;
        EXPECT_EQ(sounds.played.back(), UPlunderDetailUI::kRefusedSound) << c.character;
    }
}

TEST_F(UPlunderDetailUITest, TheCharacterAreaTellsHowWellTheCharacterFits)
{
    const Data::PlunderData& building = *Plunder().Element(0).PlunderData();
    const auto& characters = DataManager::Get<CharacterTable>().GetDataDic();
    std::int64_t same = 0;
    std::int64_t other = 0;
    // Keeps the last character whose bonus type matches the building's and the last whose type
    // differs. Index 0 means no character, so the assertions below prove that the table held both
    // kinds.
    for (const auto& [index, row] : characters)
        (row.BonusType == building.BonusType ? same : other) = index;
    ASSERT_NE(same, 0);
    ASSERT_NE(other, 0);
    struct Case
    {
        std::int64_t character;
        std::int64_t level;
        std::int32_t characterKey, levelKey, typeKey;
    };
    // The level is set exactly to the required one, which pins the boundary: equal counts as met.
    const std::int64_t required = building.CharacterRequiredLevel;
    // A key of 0 marks a line that has no verdict and shows " - " instead.
    const Case cases[] = {
        {0, 0, UPlunderDetailUI::kNoCharacterKey, 0, 0},
        {same, required, UPlunderDetailUI::kAssignedKey, UPlunderDetailUI::kLevelMetKey,
         UPlunderDetailUI::kSameTypeKey},
        {other, required, UPlunderDetailUI::kAssignedKey, UPlunderDetailUI::kLevelMetKey,
         UPlunderDetailUI::kOtherTypeKey},
    };
    for (const Case& c : cases)
    {
        // Character 0 is nobody and gets no level entry. For the others the level is written
        // before the assignment, as the verdicts are read right after it.
        if (c.character != 0)
            Data().CharacterLevelDictionary().insert_or_assign(std::to_string(c.character), c.level);
        Assign(1, c.character);
        const std::string verdicts = Detail("RecommendRect/");
        EXPECT_EQ(driver.Text(verdicts + "CharacterLine/Verdict"), Text(c.characterKey)) << c.character;
        EXPECT_EQ(driver.Text(verdicts + "LevelLine/Verdict"), c.levelKey ? Text(c.levelKey) : " - ");
        EXPECT_EQ(driver.Text(verdicts + "TypeLine/Verdict"), c.typeKey ? Text(c.typeKey) : " - ");
        EXPECT_EQ(driver.IsVisible(Detail("CharacterRect/CharacterMask/NotSelected")), c.character == 0);
        EXPECT_EQ(driver.IsVisible(verdicts + "NameText"), c.character != 0);
    }
}

// With the game's fonts, in every language: the map's building names and the detail's verdicts
// ("No character assigned", "Level too low: less income") read whole, each verdict clear of the
// next.
TEST_F(UPlunderDetailUITest, NamesAndVerdictsReadWholeInEveryLanguage)
{
    testing_support::RealFonts fonts;
    Data().SetPlunderPlayerLevel(5);
    Build(2, 1);
    // Level 3 is below what building 2 requires, which brings up the long level warning there,
    // while building 1 is left without a character for the other long text.
    Data().CharacterLevelDictionary().insert_or_assign("2", 3);
    Assign(2, 2);
    Assign(1, 0);
    const std::string verdicts = Detail("RecommendRect/");
    const char* lines[] = {"CharacterLine", "LevelLine", "TypeLine"};
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        SCOPED_TRACE(static_cast<int>(lang));
        language = lang;
        // The screen is closed and opened again so that its texts are drawn in the new language.
        // This click needs the detail open, which is why each pass ends by zooming onto building 1
        // again.
        ASSERT_TRUE(driver.Click(Detail("Btn_Exit")));
        Frames(20);
        ClosePlunder();
        OpenPlunder();
        for (int building = 1; building <= 8; ++building)
            EXPECT_TRUE(driver.DrawsWhole(Row(building, "NameText")));
        for (const int building : {1, 2})
        {
            ZoomOnto(building);
            EXPECT_EQ(
                driver.Text(verdicts + (building == 1 ? "CharacterLine" : "LevelLine") + "/Verdict"),
                Text(building == 1 ? UPlunderDetailUI::kNoCharacterKey : UPlunderDetailUI::kUnderLevelKey));
            for (int i = 0; i < 3; ++i)
            {
                const std::string verdict = verdicts + lines[i] + "/Verdict";
                EXPECT_TRUE(driver.DrawsWhole(verdict));
                if (i < 2)
                {
                    // Compares the drawn text, not the label boxes, with the line that follows.
                    // Three lines make two pairs, and an intersection without width or height
                    // means they stand apart.
                    const engine::Rect both = driver.DrawnTextRect(verdict).Intersect(
                        driver.DrawnTextRect(verdicts + lines[i + 1] + "/Verdict"));
                    EXPECT_TRUE(both.width <= 0 || both.height <= 0) << lines[i];
                }
            }
            ASSERT_TRUE(driver.Click(Detail("Btn_Exit")));
            // The zoom out must be over before the next building is clicked, since a zoomed map
            // refuses another one.
            Frames(20);
        }
        ZoomOnto(1);
    }
}

// Required level 10 for building 2: a character below it earns less and is told so.
TEST_F(UPlunderDetailUITest, ACharacterBelowTheRequiredLevelShowsRedValuesAndADownArrow)
{
    Data().SetPlunderPlayerLevel(5);
    Build(2, 1);
    Data().CharacterLevelDictionary().insert_or_assign("2", 3);
    Assign(2, 2);
    ASSERT_TRUE(driver.Click(Detail("Btn_Exit")));
    Frames(20);
    ZoomOnto(2);
    // Guards the premise: if the table ever required level 3 or less, the checks below would test
    // the wrong case.
    ASSERT_LT(3, Plunder().Element(1).PlunderData()->CharacterRequiredLevel);
    EXPECT_EQ(driver.Text(Detail("RecommendRect/LevelLine/Verdict")), Text(UPlunderDetailUI::kUnderLevelKey));
    EXPECT_EQ(driver.Text(Detail("CharacterRect/Text_level/Arrow")), "▼");
    const auto* value =
        driver.Find(Detail("DescriptionRect/StatRect/TimeValueText"))->GetComponent<engine::ui::Label>();
    // Pure red is told by full red and no green; the blue part is not checked.
    EXPECT_EQ(value->color().g, 0.0f);
    EXPECT_EQ(value->color().r, 1.0f);
}

// Closing the detail also closes the assignment panel: a later detail never finds it open and
// bound to the building before, and the screen's dimming goes with it.
TEST_F(UPlunderDetailUITest, ClosingTheDetailOrTheScreenClosesTheAssignmentPanel)
{
    ASSERT_TRUE(driver.Click(Detail("CharacterRect")));
    ASSERT_TRUE(Plunder().Detail().CharacterSelect().IsActive());
    EXPECT_TRUE(driver.IsVisible(Screen("FadeBG")));
    // One press of the back key closes the whole screen while the panel is still open on top of
    // the detail.
    driver.BackKey();
    Frames(2);
    EXPECT_FALSE(Plunder().IsActive());
    EXPECT_FALSE(Plunder().Detail().CharacterSelect().IsActive());
    // Reads the object's own switch. With the screen closed the dimming is out of sight anyway, so
    // visibility would prove nothing.
    EXPECT_FALSE(driver.Find(Screen("FadeBG"))->activeSelf());

    Data().SetPlunderPlayerLevel(5);
    Build(2, 1);
    OpenPlunder();
    ZoomOnto(2);
    EXPECT_FALSE(Plunder().Detail().CharacterSelect().IsActive());
    ASSERT_TRUE(driver.Click(Detail("CharacterRect")));
    // The panel was last bound to building 1, so index 2 shows that opening it binds it anew.
    EXPECT_EQ(Plunder().Detail().CharacterSelect().CurrentData()->Index, 2);
}

TEST_F(UPlunderDetailUITest, TheDetailShowsTheBuildingsCycleIncomeStorageAndCost)
{
    const Data::PlunderData& building = *Plunder().Element(0).PlunderData();
    EXPECT_EQ(driver.Text(Detail("TopRect/BG_Topic/Text_Subject")), Text(building.NameKey));
    EXPECT_EQ(driver.Text(Detail("DescriptionRect/StatRect/TimeTitleText")),
              LocalizingManager::GetLocalizing(UPlunderDetailUI::kCycleKey, std::string("30")));
    // Despite the object's name this is the income of one cycle, not a time; the 30 seconds stand
    // in the title above it.
    EXPECT_EQ(driver.Text(Detail("DescriptionRect/StatRect/TimeValueText")),
              DigitExtension::ToCurrencyStringZeroPoint(Model().GetRewardCycle(1)));
    EXPECT_EQ(driver.Text(Detail("DescriptionRect/StatRect/MaxStorageValueText")),
              DigitExtension::ToCurrencyStringZeroPoint(Model().GetMaxStorage(1)));
    EXPECT_EQ(driver.Text(Detail("DescriptionRect/Btn_Upgrade/Img_PointFrame/Text_GemText")),
              DigitExtension::ToCurrencyStringZeroPoint(building.GetEnhanceCost(1)));
}

} // namespace
