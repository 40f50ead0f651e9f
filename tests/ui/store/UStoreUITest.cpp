/*
 * Drives the store screen with simulated clicks and the back key, then reads back what its widgets
 * show: active panels, lit buttons, texts, colours and positions. Each test opens the store with
 * OpenStore before it touches a widget, and builds widget paths with Tab, Store and Menu. Gems,
 * played sounds and the clock are shared through the fixture, so a test sets or clears them just
 * before the step it measures. A check with no Frames call after the action demands an immediate
 * effect; the back key and the slides get frames first.
 */
#include "engine/ui/Label.h"
#include "support/RunLanguage.h"
#include "ui/framework/SwitchButton.h"
#include "ui/store/StoreFixture.h"

#include <chrono>
#include <gtest/gtest.h>

namespace
{

using namespace std::chrono_literals;

class UStoreUITest : public testing_support::StoreFixture
{
protected:
    // The button must exist and carry a SwitchButton, since both lookups are dereferenced without
    // a check.
    bool On(const std::string& button) const
    {
        return driver.Find(Tab(button))->GetComponent<SwitchButton>()->IsOn();
    }
    // Reads the active state through the parents too, so a panel whose own flag is on still counts
    // as hidden while the store is closed.
    bool TabShown(const char* screen) const { return driver.Find(Store(screen))->activeInHierarchy(); }
};

TEST_F(UStoreUITest, TheMenuOpensTheStoreOnSummonsAndItsCounterFollowsTheGems)
{
    Save().SetGem(1234);
    OpenStore();
    EXPECT_TRUE(driver.IsVisible(Store()));
    EXPECT_TRUE(TabShown("SummonContents"));
    EXPECT_TRUE(On("Btn_Summon"));
    EXPECT_EQ(driver.Text(Store(UStoreUI::kGem)), "1234");
    EXPECT_EQ(driver.Text(Store(UStoreUI::kTitle)), LocalizingManager::GetLocalizing(34));
    // Changed while the store is open, with no frame run or reopening before the check, so the
    // counter has to react to the change itself.
    Save().SetGem(99);
    EXPECT_EQ(driver.Text(Store(UStoreUI::kGem)), "99");
}

TEST_F(UStoreUITest, PeriodicOpensDailyWithItsButtonsAndAnotherTabHidesThem)
{
    OpenStore();
    EXPECT_FALSE(driver.IsVisible(Tab("Btn_Daily")));
    // Drops the sounds of opening, so the count below covers the one click alone.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Tab("Btn_Periodic")));
    EXPECT_TRUE(TabShown("DailyContents"));
    EXPECT_FALSE(TabShown("SummonContents"));
    EXPECT_TRUE(On("Btn_Periodic"));
    EXPECT_TRUE(On("Btn_Daily"));
    EXPECT_FALSE(On("Btn_Summon"));
    EXPECT_TRUE(driver.IsVisible(Tab("Btn_Daily")));
    EXPECT_TRUE(driver.IsVisible(Tab("Btn_Weekly")));
    // The click lights two buttons, Btn_Periodic and Btn_Daily, yet sound 20003 must play once; a
    // second play for the inner button would give 2.
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 20003), 1);

    ASSERT_TRUE(driver.Click(Tab("Btn_Weekly")));
    EXPECT_TRUE(TabShown("WeeklyContents"));
    EXPECT_FALSE(TabShown("DailyContents"));
    // Btn_Weekly sits under Btn_Periodic, so switching between the inner tabs must leave the outer
    // button lit.
    EXPECT_TRUE(On("Btn_Periodic"));

    ASSERT_TRUE(driver.Click(Tab("Btn_Package")));
    EXPECT_TRUE(TabShown("PackageContents"));
    EXPECT_FALSE(TabShown("WeeklyContents"));
    EXPECT_FALSE(On("Btn_Periodic"));
    EXPECT_FALSE(driver.IsVisible(Tab("Btn_Daily")));
    EXPECT_FALSE(driver.IsVisible(Tab("Btn_Weekly")));

    // The open tab again: shown again, with its sound.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Tab("Btn_Package")));
    EXPECT_TRUE(TabShown("PackageContents"));
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), 20003), 1);
}

// Captions read on their faces: the open tab's is dark on its lit face, the others' light on their
// dark faces; the summon cards' level badges are light on their dark plates.
TEST_F(UStoreUITest, TabCaptionsAndLevelBadgesReadOnTheirFaces)
{
    // Weighted brightness of a label's colour. The weights add up to 1, so a grey of 0.2 in all
    // three channels gives 0.2 and passes as dark, while white gives 1.
    const auto luminance = [this](const std::string& path)
    {
        const engine::Color c = driver.Find(path)->GetComponent<engine::ui::Label>()->color();
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    OpenStore();
    const char* tabs[] = {"Btn_Summon", "Btn_Package", "Btn_Periodic", "Btn_Currency"};
    // Opens each of the four tabs in turn and measures all four captions, 16 checks, so a caption
    // that keeps its lit colour after its tab closes is caught too.
    for (const char* open : tabs)
    {
        ASSERT_TRUE(driver.Click(Tab(open)));
        for (const char* tab : tabs)
        {
            if (std::string_view(tab) == open)
            {
                EXPECT_LT(luminance(Tab(tab) + "/Text"), 0.3f) << tab;
            }
            else
            {
                EXPECT_GT(luminance(Tab(tab) + "/Text"), 0.7f) << tab << " with " << open << " open";
            }
        }
    }
    ASSERT_TRUE(driver.Click(Tab("Btn_Summon")));
    for (const char* card : {"SkillSummon", "PartnerSummon", "EquipSummon"})
    {
        const std::string badge =
            Store("SummonContents/Viewport/Content/") + card + "/Img_ExpBG/Img_ExpDeco/Text_Level";
        EXPECT_EQ(driver.Text(badge), "Lv1");
        EXPECT_GT(luminance(badge), 0.5f) << card;
    }
}

// A lit red dot sits beside its tab's caption, never on it, in every language.
TEST_F(UStoreUITest, ATabsRedDotLeavesItsCaptionClear)
{
    for (const eLanguage language :
         {eLanguage::Korean, eLanguage::English, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        // Made before the store opens and kept until the end of the loop body, so opening,
        // measuring and closing all happen within its lifetime.
        const testing_support::RunLanguage shown(language);
        OpenStore();
        for (const char* tab : {"Btn_Summon", "Btn_Periodic"})
        {
            engine::GameObject* dot = driver.Find(Tab(tab) + "/Img_Attention");
            ASSERT_NE(dot, nullptr) << tab;
            // Lit by hand, so the layout is tested whether or not the save gives the tab a reason
            // to show its dot.
            dot->SetActive(true);
            ASSERT_TRUE(driver.IsVisible(Tab(tab) + "/Img_Attention")) << tab;
            EXPECT_TRUE(driver.DrawsWhole(Tab(tab) + "/Text")) << tab;
            const engine::Rect caption = driver.DrawnTextRect(Tab(tab) + "/Text");
            const engine::Rect overlap = caption.Intersect(driver.ScreenRect(Tab(tab) + "/Img_Attention"));
            // Either side at zero or below means no shared area: a caption ending at x = 100
            // beside a dot starting at 100 has width 0 and passes.
            EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
                << tab << " in language " << static_cast<int>(language) << ": \""
                << driver.Text(Tab(tab) + "/Text") << "\"";
        }
        // Closed here so that the next round opens the store again under its own language.
        ASSERT_TRUE(driver.Click(Store(UStoreUI::kExit)));
    }
}

TEST_F(UStoreUITest, ExitClosesAtOnceAndTheStoreReopensOnItsLastTab)
{
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Currency")));
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kExit)));
    EXPECT_FALSE(driver.Find(Store())->activeSelf());
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::None);
    // The counter no longer follows the gems.
    Save().SetGem(77);
    // The text can still be read while the store is hidden; reopening below must bring it up to
    // 77.
    EXPECT_NE(driver.Text(Store(UStoreUI::kGem)), "77");

    OpenStore();
    EXPECT_TRUE(TabShown("CurrencyContents"));
    EXPECT_FALSE(TabShown("SummonContents"));
    EXPECT_EQ(driver.Text(Store(UStoreUI::kGem)), "77");
}

TEST_F(UStoreUITest, TheBackKeyClosesTheStoreAtOnce)
{
    OpenStore();
    driver.BackKey();
    Frames(1);
    EXPECT_FALSE(driver.Find(Store())->activeSelf());
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::None);
}

TEST_F(UStoreUITest, TheMenuButtonSlidesTheStoreOutAndItOpensAgainFromTheRight)
{
    OpenStore();
    // The resting position, taken before any slide, is the reference for both checks after the
    // reopening.
    const float open = driver.Center(Store()).x;
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    Frames(40);
    EXPECT_FALSE(driver.Find(Store())->activeSelf()) << "hidden once the slide ends";
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    // Read before any frame runs, while the store is still at its starting point; after the 40
    // frames below it would be back at rest.
    EXPECT_GT(driver.Center(Store()).x, open) << "starts from the right";
    Frames(40);
    EXPECT_FLOAT_EQ(driver.Center(Store()).x, open);
}

// The time left of the periodic offers is worked out at every opening, not at the first alone.
TEST_F(UStoreUITest, ThePeriodsAreCountedAgainAtEveryOpening)
{
    // From 10:00 there are 14 hours to midnight UTC and the expected text is one lower, 13 h; five
    // hours later it is 13 - 5 = 8.
    clock().SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 12 / 30} + 10h);
    OpenStore();
    ASSERT_TRUE(driver.Click(Tab("Btn_Periodic")));
    EXPECT_EQ(driver.Text(Store(UStoreUI::kDailyPeriod)), "Resets in 13 h");
    ASSERT_TRUE(driver.Click(Store(UStoreUI::kExit)));
    clock().Advance(5h);
    OpenStore();
    // Btn_Periodic is not clicked again, so the opening alone has to renew the text.
    EXPECT_EQ(driver.Text(Store(UStoreUI::kDailyPeriod)), "Resets in 8 h");
}

} // namespace
