/*
 * Follows the victory banner and the defeat panel over time and through what they lead to: the
 * backdrop, the chapter box, the package bubble, the store and the flow of battle time. Stage,
 * quest order and purchases are written to the player first, because the panels choose what to
 * show from them. The victory tests step one frame at a time and note when things first appear.
 * The defeat tests jump past the fade and then act on the panel. Several loops reuse one
 * interface, so each round has to undo what the last one left.
 */
#include "core/TimeManager.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/UResultUI_Defeat.h"
#include "ui/results/UResultUI_Victory.h"

#include <gtest/gtest.h>
#include <optional>

namespace
{

using Sub = UResultUI::eSubUI;

class VictoryTest : public testing_support::ResultFixture
{
protected:
    UResultUI_Victory& Victory() const { return *Result().PanelAs<UResultUI_Victory>(Sub::Victory); }
    bool Shown(const char* path) const
    {
        // Asks for the state in the hierarchy, so a text that is switched on under a hidden parent
        // counts as not shown.
        return Victory().transform().Find(path)->gameObject().activeInHierarchy();
    }
};

TEST_F(VictoryTest, TheBannerShowsItsTextAndTheChapterBoxOnlyTheFirstTimeAChapterIsEntered)
{
    struct Case
    {
        std::int64_t stage;
        std::int64_t lastBoss;
        bool accel;
        bool chapterText;
        bool box;
        double closesAfter;
    };
    // The times add up from parts. The text appears at 1.4 s, or 0.7 s when accelerated, and stays
    // for 2 s, which gives 3.4. The chapter box adds 3 s: 1.4 + 2 + 3 = 6.4, and 0.7 + 2 + 3 =
    // 5.7. Stage 21 with last boss 1020 keeps the chapter text but loses the box.
    const Case cases[] = {
        {21, 0, false, true, true, 6.4},
        {21, 0, true, true, true, 5.7},
        {21, 1020, false, true, false, 3.4},
        {25, 0, false, false, false, 3.4},
        // No row before the first stage: no chapter box.
        {1, 0, false, true, false, 3.4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", last boss " << c.lastBoss
                                        << (c.accel ? ", accelerated" : ""));
        Player::Data().SetCurrentStageIndex(c.stage);
        Player::Data().SetLastBossStageIndex(c.lastBoss);
        Player::Data().SetAccelMode(c.accel);
        sounds.played.clear();
        Result().ViewVictory();
        EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{10007}));
        EXPECT_EQ(Result().BG()->color().a, 0.0f) << "the backdrop clears while the banner shows";
        // Frame by frame from the call: what shows first, whether the box shows, when it closes.
        std::optional<double> textAt, boxAt, closedAt;
        bool chapterText = false;
        // Eight seconds is above the longest case, 6.4 s, and the loop ends as soon as the overlay
        // is gone. A banner that never closes leaves closedAt empty and fails the assertion below.
        for (int frame = 1; frame <= 8 * 60 && !closedAt; ++frame)
        {
            Frames(1);
            const double t = frame / 60.0;
            // Which of the two texts is up is noted in the same frame as the time, so a later
            // change of text cannot alter the answer.
            if (!textAt && (Shown("LetterBG/Text_NewChapter") || Shown("LetterBG/Text_Victory")))
                textAt = t, chapterText = Shown("LetterBG/Text_NewChapter");
            if (!boxAt && Victory().IsStageClearShown())
            {
                boxAt = t;
                EXPECT_EQ(driver.Text(Panel("VictoryResult/StageClear/ImageRect/valueText")), "150");
            }
            if (!OverlayShown())
                closedAt = t;
        }
        ASSERT_TRUE(textAt && closedAt);
        EXPECT_NEAR(*textAt, c.accel ? 0.7 : 1.4, 0.05);
        EXPECT_EQ(chapterText, c.chapterText);
        EXPECT_EQ(boxAt.has_value(), c.box);
        if (boxAt)
        {
            EXPECT_NEAR(*boxAt, *textAt + 2.0, 0.05);
        }
        EXPECT_NEAR(*closedAt, c.closesAfter, 0.05);
        EXPECT_NEAR(Result().BG()->color().a, 148.0f / 255.0f, 1e-4) << "the backdrop comes back";
    }
}

TEST_F(VictoryTest, AHideBeforeTheBannerEndsClosesItAndRestoresTheBackdrop)
{
    Result().ViewVictory();
    // At 2 s the text is already up, since it appears at 1.4, and the earliest regular close at
    // 3.4 is still ahead, so the back key cuts into a running banner.
    Seconds(2.0);
    driver.BackKey();
    Frames(1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Victory().IsRunning());
    EXPECT_NEAR(Result().BG()->color().a, 148.0f / 255.0f, 1e-4);
    // This brings the total to 7 s, past the longest regular run of 6.4 s, so any step still
    // scheduled would have shown itself.
    Seconds(5.0);
    EXPECT_FALSE(OverlayShown()) << "the stopped banner does not come back";
}

class DefeatTest : public testing_support::ResultFixture
{
protected:
    UResultUI_Defeat& Defeat() const { return *Result().PanelAs<UResultUI_Defeat>(Sub::Defeat); }
    // The label is also looked for below the named object, so a path may name a container such as
    // Btn_Exit or Tip1.
    float Alpha(const char* path) const
    {
        return Defeat()
            .transform()
            .Find(path)
            ->gameObject()
            .GetComponentInChildren<engine::ui::Label>(true)
            ->color()
            .a;
    }
    // This value runs against the label alpha: it starts at 1 while the labels are at 0, and both
    // pass 0.5 together.
    float Fade() const
    {
        return Defeat()
            .transform()
            .Find("DefeatResultBox/Img_Main")
            ->gameObject()
            .GetComponent<engine::ui::Image>()
            ->material()
            .GetFloat("_FadeAmount");
    }
    bool Bubble() const { return Defeat().transform().Find("PackagePopup")->gameObject().activeSelf(); }
    void Defeated(std::int64_t questOrder, std::int64_t stage)
    {
        // Both values must be in place before the panel opens, as the package bubble depends on
        // them.
        Player::Data().SetQuestOrder(questOrder);
        Player::Data().SetCurrentStageIndex(stage);
        Result().ViewDefeat([this] { ++actions; });
    }
    int actions = 0;
};

TEST_F(DefeatTest, TitleTipsAndExitFadeInOverTwoSeconds)
{
    Defeated(1, 5);
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20014}));
    EXPECT_EQ(driver.Text(Panel("DefeatResult/DefeatResultBox/TipLayout/Tip2")),
              LocalizingManager::GetLocalizing(1143));
    EXPECT_EQ(driver.Text(Panel("DefeatResult/DefeatResultBox/Text_Title")),
              LocalizingManager::GetLocalizing(1145));
    // The title reads inside its frame, clear of the frame's top edge.
    const engine::Rect frame = driver.ScreenRect(Panel("DefeatResult/DefeatResultBox"));
    const engine::Rect title = driver.DrawnTextRect(Panel("DefeatResult/DefeatResultBox/Text_Title"));
    EXPECT_LE(title.yMax(), frame.yMax() - 5);
    EXPECT_FLOAT_EQ(Fade(), 1.0f);
    // The checks come 0.5, 1.5 and 2.1 s after the defeat: nothing visible yet, halfway through
    // the fade, and just past its end at 2 s.
    Seconds(0.5);
    EXPECT_EQ(Alpha("DefeatResultBox/Text_Title"), 0.0f);
    Seconds(1.0);
    EXPECT_NEAR(Alpha("DefeatResultBox/Text_Title"), 0.5f, 0.03f);
    EXPECT_NEAR(Alpha("DefeatResultBox/TipLayout/Tip1"), 0.5f, 0.03f);
    EXPECT_NEAR(Fade(), 0.5f, 0.03f);
    Seconds(0.6);
    EXPECT_FALSE(Defeat().IsFading());
    EXPECT_FLOAT_EQ(Alpha("DefeatResultBox/Btn_Exit"), 1.0f);
    EXPECT_EQ(Defeat()
                  .transform()
                  .Find("DefeatResultBox/TipLayout/Tip1/Text")
                  ->gameObject()
                  .GetComponent<engine::ui::Label>()
                  ->color()
                  .r,
              0.0f)
        << "tips fade in black";
    ASSERT_TRUE(driver.Click(Panel("DefeatResult/DefeatResultBox/Btn_Exit")));
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(DefeatTest, ThePackageBubbleFollowsQuestOrderStageAndPurchases)
{
    struct Case
    {
        std::int64_t questOrder, stage;
        std::int64_t tier2Taken, tier3Taken;
        bool bubble;
    };
    // A count of -1 means no entry at all. At stage 10055 the result goes with tier 2: absent or 2
    // shows the bubble, 3 hides it, whatever tier 3 holds. At stage 1150 it goes with tier 3 in
    // the same way, 0 showing it and 3 hiding it. The first row differs by quest order: 15 shows
    // nothing where 16 can.
    const Case cases[] = {{15, 10055, -1, -1, false}, {16, 10055, -1, 3, true}, {16, 10055, 3, -1, false},
                          {16, 10055, 2, 3, true},    {16, 1150, -1, 3, false}, {16, 1150, 3, 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "quest order " << c.questOrder << ", stage " << c.stage);
        auto& state = Player::Data().PurchasingState();
        // Emptied through the reference, so entries from the row before do not decide this one.
        state = {};
        if (c.tier2Taken >= 0)
            state.insert_or_assign("periodic_tier2_package_01", c.tier2Taken);
        if (c.tier3Taken >= 0)
            state.insert_or_assign("periodic_tier3_package_01", c.tier3Taken);
        Defeated(c.questOrder, c.stage);
        Seconds(2.2);
        EXPECT_EQ(Bubble(), c.bubble);
        Result().Disable();
    }
}

// A defeat while a big screen is open leaves the screen as it is: no panel, the slide notice says
// what happened.
TEST_F(DefeatTest, ADefeatBehindAnOpenScreenSlidesInItsNoticeInstead)
{
    const std::string notice = Safe("USlideNotificationViewer/UOnlyLetterSlideViewer");
    // An open character screen is what sends the defeat to the notice instead of the panel; the
    // callback is then not called either.
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    ASSERT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Character);
    EXPECT_FALSE(driver.IsVisible(notice));
    Defeated(1, 5);
    Frames(12);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Character);
    EXPECT_TRUE(driver.IsVisible(notice));
    EXPECT_EQ(driver.Text(notice + "/Text_Information"), LocalizingManager::GetLocalizing(25016));
    EXPECT_EQ(actions, 0);
}

// The store the shortcut opens is the bar's too: highlighted, and one tap on it closes it.
TEST_F(DefeatTest, TheStoreShortcutKeepsTheMenuBarInStep)
{
    // The same state as the last row of the bubble cases, so the bubble and its store button are
    // sure to be offered.
    Player::Data().PurchasingState().insert_or_assign("periodic_tier2_package_01", 3);
    Player::Data().PurchasingState().insert_or_assign("periodic_tier3_package_01", 0);
    Defeated(16, 1150);
    Seconds(2.2);
    ASSERT_TRUE(Bubble());
    ASSERT_TRUE(driver.Click(Panel("DefeatResult/PackagePopup/Char/Bubble/Btn_Store")));
    UMenuButtonUI* bar = UIManager::Instance().MainMenu();
    ASSERT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
    EXPECT_EQ(bar->SubUI(), UMainUI::eSubUI::Store);
    // If the bar had not followed the shortcut, this tap would count as opening the store rather
    // than closing it.
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::None);
    EXPECT_EQ(bar->SubUI(), UMainUI::eSubUI::None);
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store) << "and the next opens it";
}

// The battle waits only while the guide over the package card is there to release it.
TEST_F(DefeatTest, TheStoreShortcutStopsTimeOnlyWhileItsGuideShows)
{
    TimeManager& time = TimeManager::Instance();
    // A high stage of its kind points at the epic card, a low one at the legendary card; a boss
    // stage has no package guide.
    const struct
    {
        std::int64_t stage;
        bool guide;
    } cases[] = {{10150, true}, {10055, true}, {1050, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stage);
        // The round before left the store open, and a defeat behind an open screen shows only the
        // notice, so the screen is closed first.
        UIManager::Instance().Main()->SetSubUI(UMainUI::eSubUI::None);
        Defeated(16, c.stage);
        Seconds(2.2);
        ASSERT_TRUE(Bubble());
        ASSERT_TRUE(driver.Click(Panel("DefeatResult/PackagePopup/Char/Bubble/Btn_Store")));
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(UIManager::Instance().Main()->SubUI(), UMainUI::eSubUI::Store);
        // The test adds neither entry itself; by the time the store is open both packages must be
        // on record.
        EXPECT_TRUE(Player::Data().PurchasingState().contains("periodic_tier2_package_01"));
        EXPECT_TRUE(Player::Data().PurchasingState().contains("periodic_tier3_package_01"));
        EXPECT_EQ(ScreenShown(GameUI::Row::GuidUI), c.guide);
        EXPECT_EQ(time.IsActiveTimeFlow, !c.guide);
        if (!c.guide)
            continue;
        // Two frames pass with the guide up before the tap. Clicking the opening in the mask must
        // both hide the guide and let time flow again.
        Frames(2);
        ASSERT_TRUE(driver.Click(Safe("GuideUI/Mask/Unmask")));
        EXPECT_TRUE(time.IsActiveTimeFlow);
        EXPECT_FALSE(ScreenShown(GameUI::Row::GuidUI));
    }
}

} // namespace
