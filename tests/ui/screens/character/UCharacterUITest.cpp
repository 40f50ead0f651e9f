/*
 * Tests the character menu's host panel: which tab is open, how the bookmarks look and slide, and
 * which red dots they carry. A test builds the UI with Open and taps the menu button through
 * OpenMenu, then taps bookmarks and compares the host's state with the widgets. The host's tab
 * table drives the loops, so a tab added there is checked for caption, screen and shades as well.
 * Slides advance with frames, so a test runs enough of them before it measures a resting position,
 * and few when it wants to catch a slide under way.
 */
#include "ui/screens/character/UCharacterUI.h"

#include "data/LocalizingManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "player/SnapshotData.h"
#include "ui/framework/RealFonts.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/screens/character/CharacterPanelFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace
{
using Tab = UCharacterUI::eSubUI;

class UCharacterUITest : public testing_support::CharacterPanelFixture
{
protected:
    // Hides the base fixture's Menu, which leads to the main menu's buttons; OpenMenu therefore
    // names GameUIFixture when it needs that one.
    static std::string Menu(const std::string& path) { return Panel("CharacterRect/" + path); }
    // Looked up at each call and not kept, because a test may tear the game down and build it
    // again.
    UCharacterUI& Host() const { return *driver.Find(Menu(""))->GetComponent<UCharacterUI>(); }
    engine::RectTransform& Bookmark(const char* name) const
    {
        return static_cast<engine::RectTransform&>(driver.Find(Menu(name))->transform());
    }
    // The x of a bookmark at rest. The open tab's bookmark stands 60 to the left of it.
    float Pivot() const { return Host().Bookmarks().Pivot(); }
    ::testing::AssertionResult OpenMenu()
    {
        const auto opened = driver.Click(GameUIFixture::Menu("Btn_Character"));
        // Forgets the sounds of opening, so a test hears just what follows. The click's result is
        // passed on for the caller to assert.
        sounds.played.clear();
        return opened;
    }
};

TEST_F(UCharacterUITest, EachBookmarkOpensItsTabAndTheMenuAlwaysOpensOnInformation)
{
    Open();
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(Host().SubUI(), Tab::Information);
    for (const auto& tab : UCharacterUI::kTabs)
    {
        EXPECT_EQ(driver.Text(Menu(std::string(tab.button) + "/Text")),
                  LocalizingManager::GetLocalizing(tab.captionKey));
        ASSERT_TRUE(driver.Click(Menu(tab.button))) << tab.button;
        EXPECT_EQ(Host().SubUI(), tab.tab);
        // Each tap is checked against all tabs, so a screen left on beside the new one is noticed
        // too.
        for (const auto& other : UCharacterUI::kTabs)
            EXPECT_EQ(driver.Find(Menu(other.screen))->activeSelf(), other.tab == tab.tab) << other.screen;
    }
    // This exit belongs to the trait tab, so it can be tapped because the loop above ends with
    // that tab open.
    ASSERT_TRUE(driver.Click(Menu("TraitRect/Btn_Exit")));
    // End is the value the host holds while no tab is open.
    EXPECT_EQ(Host().SubUI(), Tab::End);
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(Host().SubUI(), Tab::Information) << "reopened on the information tab";
    EXPECT_TRUE(driver.IsVisible(Menu("InformationRect")));
    EXPECT_FALSE(driver.Find(Menu("TraitRect"))->activeSelf());
}

// Each bookmark's caption reads whole inside its tab at rest, in every language with the game's
// fonts: dark on the open tab's lit face, light on the dark faces of the others.
TEST_F(UCharacterUITest, EveryBookmarkCaptionReadsWholeOnItsFaceInEveryLanguage)
{
    // Set up before the first Open and kept for all five languages.
    testing_support::RealFonts fonts;
    // The weights add up to 1, so black gives 0 and white 1. Pure green gives 0.7152 and would
    // just pass as light, pure red gives 0.2126 and would pass as dark.
    const auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    for (const eLanguage lang :
         {eLanguage::English, eLanguage::Korean, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        // The language is set before the UI is built, and the game is torn down at the end of the
        // pass so that the next language starts with a new one.
        language = lang;
        Open();
        ASSERT_TRUE(OpenMenu());
        for (const auto& tab : UCharacterUI::kTabs)
        {
            ASSERT_TRUE(driver.Click(Menu(tab.button))) << tab.button;
            // The faces move while they slide. At a sixth of the remaining way per frame, 60
            // frames leave about 0.001 of the 60 units, so the rectangles are measured at rest.
            Frames(60);
            for (const auto& other : UCharacterUI::kTabs)
            {
                const std::string caption = Menu(std::string(other.button) + "/Text");
                EXPECT_TRUE(driver.DrawsWhole(caption)) << static_cast<int>(lang);
                const engine::Rect face = driver.ScreenRect(Menu(other.button));
                const engine::Rect drawn = driver.DrawnTextRect(caption);
                // Compares the left and right edges; DrawsWhole above covers a caption that is cut
                // off.
                EXPECT_TRUE(drawn.x >= face.x && drawn.xMax() <= face.xMax())
                    << other.button << " in language " << static_cast<int>(lang);
                const float shade =
                    luminance(driver.Find(caption)->GetComponent<engine::ui::Label>()->color());
                if (other.tab == tab.tab)
                {
                    EXPECT_LT(shade, 0.3f) << other.button << " is open: dark on its lit face";
                }
                else
                {
                    EXPECT_GT(shade, 0.7f) << other.button << " rests: light on its dark face";
                }
            }
        }
        TearDownGame();
    }
}

TEST_F(UCharacterUITest, TheOpenTabsBookmarkSlidesOutAndGrowsAndComesToRest)
{
    Open();
    ASSERT_TRUE(OpenMenu());
    // Lets the slide that opening the menu started come to its end.
    Frames(120);
    engine::RectTransform& mastery = Bookmark("Btn_Mastery");
    engine::RectTransform& information = Bookmark("Btn_Information");
    const float y = mastery.anchoredPosition().y;
    EXPECT_FLOAT_EQ(information.anchoredPosition().x, Pivot() - 60);
    // A step covers a share of what is left, so the distance shrinks without a natural end. The
    // slide has to finish at some small distance, or it would count as sliding for very long.
    EXPECT_FALSE(Host().Bookmarks().IsSliding(information)) << "a slide ends at a practical distance";

    ASSERT_TRUE(driver.Click(Menu("Btn_Mastery")));
    EXPECT_EQ(mastery.sizeDelta(), (engine::Vector2{460, 170})) << "the size jumps at once";
    EXPECT_EQ(information.sizeDelta(), (engine::Vector2{360, 170}));
    // By now the bookmark has left the pivot a little, so the next step is reckoned from this x
    // and not from the pivot.
    const float x = mastery.anchoredPosition().x;
    EXPECT_LT(x, Pivot());
    EXPECT_GT(x, Pivot() - 60) << "it slides, it does not jump";
    Frames(1);
    // The share per frame is 10 times the frame time, here 10/60. With the pivot at 0 and x at
    // -10, 50 units are left, the step is about 8.33 and the new x about -18.33.
    EXPECT_NEAR(mastery.anchoredPosition().x, x + (Pivot() - 60 - x) * (10.0f / 60.0f), 1e-3);
    EXPECT_FLOAT_EQ(mastery.anchoredPosition().y, y) << "only x moves";
    Frames(120);
    EXPECT_FLOAT_EQ(mastery.anchoredPosition().x, Pivot() - 60);
    EXPECT_FLOAT_EQ(information.anchoredPosition().x, Pivot());
    EXPECT_FALSE(Host().Bookmarks().IsSliding(mastery));

    // With a long frame a slide ends in one frame.
    clock().SetFrameDelta(0.1);
    ASSERT_TRUE(driver.Click(Menu("Btn_Trait")));
    Frames(1);
    EXPECT_FLOAT_EQ(Bookmark("Btn_Trait").anchoredPosition().x, Pivot() - 60);
    EXPECT_FLOAT_EQ(mastery.anchoredPosition().x, Pivot());
}

TEST_F(UCharacterUITest, ClosingOnATabSnapsItsSlidesAndReopeningSlidesItBack)
{
    Open();
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(driver.Click(Menu("Btn_Mastery")));
    ASSERT_TRUE(driver.Click(Menu("MasteryRect/Btn_Exit")));
    engine::RectTransform& mastery = Bookmark("Btn_Mastery");
    // Closing gives the size back at once, but the position checked after reopening is still left
    // of the pivot.
    EXPECT_EQ(mastery.sizeDelta(), (engine::Vector2{360, 170}));
    ASSERT_TRUE(OpenMenu());
    const float start = mastery.anchoredPosition().x;
    EXPECT_LT(start, Pivot()) << "the closed tab's bookmark was out";
    // Three frames leave about 58 percent of a slide, so both bookmarks are caught between their
    // ends.
    Frames(3);
    EXPECT_GT(mastery.anchoredPosition().x, start)
        << "it slides back while the information bookmark slides out";
    EXPECT_LT(Bookmark("Btn_Information").anchoredPosition().x, Pivot());
}

TEST_F(UCharacterUITest, TappingTheOpenTabsBookmarkDoesNothing)
{
    Open();
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(driver.Click(Menu("Btn_Skill")));
    // The first tap proves that a tab change is heard, which gives the silence after the second
    // tap its meaning.
    EXPECT_TRUE(Played(UISound::Open));
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Menu("Btn_Skill")));
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(Host().SubUI(), Tab::Skill);
}

TEST_F(UCharacterUITest, EachBookmarkShowsTheRedDotsItFollows)
{
    Open();
    ASSERT_TRUE(OpenMenu());
    const struct
    {
        eAttentionType type;
        const char* bookmark;
    } cases[] = {
        {eAttentionType::Weapon, "Btn_Information"},
        {eAttentionType::Armor, "Btn_Information"},
        {eAttentionType::Consolidate, "Btn_Information"},
        {eAttentionType::Skill, "Btn_Skill"},
        {eAttentionType::Relic, "Btn_Relic"},
        {eAttentionType::Mastery, "Btn_Mastery"},
        {eAttentionType::Trait, "Btn_Trait"},
    };
    // Opening the menu can raise dots itself, so they are put out after OpenMenu and not before.
    for (const auto& c : cases)
        UIManager::Instance().RaiseAttention(c.type, false);
    for (const auto& c : cases)
    {
        const std::string dot = Menu(std::string(c.bookmark) + "/Img_Attention");
        const auto shown = [&](const char* button)
        { return driver.Find(Menu(std::string(button) + "/Img_Attention"))->activeSelf(); };
        // The other bookmarks are compared with their state before the raise, so a dot that is lit
        // for another reason does not fail the check.
        std::map<std::string, bool> before;
        for (const auto& tab : UCharacterUI::kTabs)
            before[tab.button] = shown(tab.button);
        UIManager::Instance().RaiseAttention(c.type, true);
        EXPECT_TRUE(driver.IsVisible(dot)) << c.bookmark;
        for (const auto& tab : UCharacterUI::kTabs)
        {
            if (std::string(tab.button) != c.bookmark)
            {
                EXPECT_EQ(shown(tab.button), before[tab.button]) << tab.button << " follows only its own";
            }
        }
        // Three kinds share the information bookmark. Each is lowered again before the next one,
        // or its dot would still be lit when the next is raised.
        UIManager::Instance().RaiseAttention(c.type, false);
        EXPECT_FALSE(driver.Find(dot)->activeSelf()) << c.bookmark;
    }
}

TEST_F(UCharacterUITest, OpeningRaisesTheTraitAndRelicDotsWhenAffordable)
{
    // The save is filled before the UI is built, with enough points and credit for something to be
    // affordable.
    Save().SetTraitPoint(5);
    Save().SetSchoolCredit(10);
    Open();
    // Puts out dots that building the UI may have lit, so the ones seen below come from opening
    // the menu.
    UIManager::Instance().RaiseAttention(eAttentionType::Trait, false);
    UIManager::Instance().RaiseAttention(eAttentionType::Relic, false);
    ASSERT_TRUE(OpenMenu());
    EXPECT_TRUE(driver.IsVisible(Menu("Btn_Trait/Img_Attention")));
    EXPECT_TRUE(driver.IsVisible(Menu("Btn_Relic/Img_Attention")));
}

} // namespace
