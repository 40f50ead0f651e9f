/*
 * Drives the whole game UI through key presses, taps and save changes, and checks what the manager
 * makes of them. The back key either closes what is open or brings up the exit popup. Red dots
 * come from the save or from raised attention events, and are read after a frame has run. The last
 * tests change the device's insets and screen size and compare anchors and scale with plain pixel
 * fractions. Save data, insets and raised events that opening must see are set before Open().
 */
#include "ui/framework/UIManager.h"

#include "core/TimeManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UExitUI.h"
#include "ui/framework/UMenuButtonUI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using eSubUI = UMainUI::eSubUI;

class UIManagerTest : public testing_support::GameUIFixture
{
protected:
    bool Dot(const char* button) { return driver.IsVisible(Menu(button) + "/Img_Attention"); }
    // Adds one guide to those already set. The shifted one is 64 bits wide, so guide numbers above
    // 31 fit too.
    void SetGuide(int guide)
    {
        Player::Data().SetGuideBitMask(Player::Data().GuideBitMask() | (1ll << guide));
    }
};

TEST_F(UIManagerTest, TheBackKeyOpensTheExitPopupAndASecondPressClosesIt)
{
    Open();
    driver.BackKey();
    EXPECT_TRUE(driver.IsVisible(Safe("UExitUI/ExitBox")));
    EXPECT_EQ(driver.Text(Safe("UExitUI/ExitBox/Text_Title")), "Quit Game");
    EXPECT_EQ(driver.Text(Safe("UExitUI/ExitBox/Btn_Cancel/Text")), "Cancel");
    driver.BackKey();
    EXPECT_FALSE(driver.IsVisible(Safe("UExitUI/ExitBox")));
    // One sound for each press: 20003 as the popup opens, 20002 as it closes.
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003, 20002}));
}

TEST_F(UIManagerTest, TheBackKeyClosesEverythingOpenAtOnceAndTheBarFollows)
{
    UIManager& ui = Open();
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    // A second screen over the store, so that a single key press has two things to close.
    ui.GameUIRoot()->Screen(GameUI::Row::Tooltip)->Enable();
    driver.Frames(1);
    // Listening starts after the store has opened, so the list holds the key's own change alone: a
    // single 0, which is None.
    std::vector<int> seen;
    auto c = ui.Main()->OnSubUIChanged().Connect([&](eSubUI v) { seen.push_back(static_cast<int>(v)); });
    driver.BackKey();
    EXPECT_EQ(ui.Main()->SubUI(), eSubUI::None);
    EXPECT_FALSE(driver.IsVisible(Safe("UToolTipUI/Panel")));
    EXPECT_FALSE(driver.IsVisible(Safe("UExitUI/ExitBox"))) << "closing is all the key did";
    // The bar's highlight goes with the screen, so the next tap opens instead of toggling.
    EXPECT_EQ(ui.MainMenu()->SubUI(), eSubUI::None);
    EXPECT_EQ(seen, (std::vector<int>{0}));
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    EXPECT_EQ(ui.Main()->SubUI(), eSubUI::Store);
}

TEST_F(UIManagerTest, OnlyTheReviewPopupOpenLetsTheExitPopupOpenOverIt)
{
    UIManager& ui = Open();
    // This popup is the exception to closing first: the first press leaves it up and adds the exit
    // popup, and the second closes both.
    ui.GameUIRoot()->Screen(GameUI::Row::RequestReviewUI)->Enable();
    driver.BackKey();
    EXPECT_TRUE(driver.IsVisible(Safe("UExitUI/ExitBox")));
    driver.BackKey();
    EXPECT_FALSE(driver.IsVisible(Safe("UExitUI/ExitBox")));
    EXPECT_FALSE(driver.IsVisible(Safe("URequestReviewUI/Panel")));
}

TEST_F(UIManagerTest, TheExitButtonQuitsThroughTheAppsHandler)
{
    Open();
    int quits = 0;
    // The handler takes the place of leaving the app, so the popup is still there afterwards for
    // the Cancel tap.
    UExitUI::SetQuitHandler([&] { ++quits; });
    driver.BackKey();
    ASSERT_TRUE(driver.Click(Safe("UExitUI/ExitBox/Btn_Exit")));
    EXPECT_EQ(quits, 1);
    // The handler is set through a static call and holds a reference to the local counter, so it
    // must be cleared before that counter goes out of scope.
    UExitUI::SetQuitHandler(nullptr);
    ASSERT_TRUE(driver.Click(Safe("UExitUI/ExitBox/Btn_Cancel")));
    EXPECT_FALSE(driver.IsVisible(Safe("UExitUI/ExitBox")));
}

TEST_F(UIManagerTest, RedDotsFollowTheSaveOnTheLatePass)
{
    struct Case
    {
        std::int64_t voidness;
        bool guide17;
        std::int64_t bossRushKeys;
        bool extension;
        bool battle;
    };
    // The extension dot needs both conditions: 83 with guide 17 fails on the count, 84 without
    // guide 17 fails on the guide, and 84 with it passes. The battle dot needs at least one boss
    // rush key.
    const Case cases[] = {
        {83, true, 0, false, false}, {84, true, 1, true, false}, {84, false, 0, false, false}};
    Open();
    SetGuide(11);
    for (const Case& c : cases)
    {
        SnapshotData& data = Player::Data();
        data.SetVoidnessCount(c.voidness);
        // Changes bit 17 alone, so guide 11, set before the loop, stays on in every row.
        data.SetGuideBitMask(c.guide17 ? (data.GuideBitMask() | (1ll << 17))
                                       : (data.GuideBitMask() & ~(1ll << 17)));
        data.SetBossRushKeyCount(c.bossRushKeys);
        data.SetResearchingIndex(0);
        // Off first, so a case that leaves the dot alone shows what the rules did.
        UIManager::Instance().RaiseAttention(eAttentionType::Extension, false);
        driver.Frames(1);
        EXPECT_EQ(Dot("Btn_ExtensionContents"), c.extension) << c.voidness << " " << c.guide17;
        EXPECT_EQ(Dot("Btn_BattleContents"), c.bossRushKeys >= 1) << c.voidness;
    }
    // A research that ends now counts as finished.
    SnapshotData& data = Player::Data();
    // A count of 10 is under the 84 that lit the dot above, and guide 17 is still off from the
    // last row, so only the research can light it.
    data.SetVoidnessCount(10);
    data.SetResearchingIndex(3);
    data.SetResearchExpectedEndDate(TimeManager::UtcNow());
    driver.Frames(1);
    EXPECT_TRUE(Dot("Btn_ExtensionContents"));
}

TEST_F(UIManagerTest, AButtonShowsItsDotWhileAnyOfItsFeaturesIsOn)
{
    UIManager& ui = Open();
    // Weapon and Armor share the Character button, so switching one off must leave the dot to the
    // other.
    ui.RaiseAttention(eAttentionType::Weapon, true);
    ui.RaiseAttention(eAttentionType::Armor, true);
    ui.RaiseAttention(eAttentionType::Weapon, false);
    driver.Frames(1);
    EXPECT_TRUE(Dot("Btn_Character"));
    ui.RaiseAttention(eAttentionType::Armor, false);
    driver.Frames(1);
    EXPECT_FALSE(Dot("Btn_Character"));
    // Partner and its unlock travel on one event.
    ui.RaiseAttention(eAttentionType::Partner_Unlock, true);
    driver.Frames(1);
    EXPECT_TRUE(Dot("Btn_Partner"));

    // A locked collection shows no dot.
    ui.MainMenu()->GetButton(eSubUI::Encyclopedia)->Button()->SetInteractable(false);
    ui.RaiseAttention(eAttentionType::Encyclopedia, true);
    driver.Frames(1);
    EXPECT_FALSE(Dot("Btn_Collection"));
    ui.MainMenu()->GetButton(eSubUI::Encyclopedia)->Button()->SetInteractable(true);
    // The raise made while the button was locked showed nothing, so it is repeated once the button
    // can be used.
    ui.RaiseAttention(eAttentionType::Encyclopedia, true);
    driver.Frames(1);
    EXPECT_TRUE(Dot("Btn_Collection"));
}

TEST_F(UIManagerTest, TheMainPanelRaisesTheStoreDotsAtBindingFromTheSave)
{
    // The save is filled before Open() because the dots are raised while the main panel binds;
    // nothing raises them later in this test.
    Player::Data().SetGem(1500);
    Player::Data().SetQuestOrder(15);
    Open();
    EXPECT_TRUE(Dot("Btn_Store"));
}

TEST_F(UIManagerTest, TheSafeAreaFollowsTheDeviceWithBarsBesideItAndTheScaleFromItsWidth)
{
    // On the 540 by 960 screen the left edge lands at 60 and the right at 540 - 30 = 510. Anchors
    // count y from the bottom, so the bottom inset of 48 moves the minimum and a top inset of 0
    // leaves the maximum at 1.
    engine::Input::SetSafeAreaInset({.top = 0, .right = 30, .bottom = 48, .left = 60});
    UIManager& ui = Open();
    const auto& safe = *ui.Root();
    EXPECT_FLOAT_EQ(safe.anchorMin().x, 60.0f / 540.0f);
    EXPECT_FLOAT_EQ(safe.anchorMin().y, 48.0f / 960.0f);
    EXPECT_FLOAT_EQ(safe.anchorMax().x, 510.0f / 540.0f);
    EXPECT_FLOAT_EQ(safe.anchorMax().y, 1.0f);
    const auto& left = static_cast<const engine::RectTransform&>(
        driver.Find("UIManager/GameUI/LetterBox_Left")->transform());
    const auto& right = static_cast<const engine::RectTransform&>(
        driver.Find("UIManager/GameUI/LetterBox_Right")->transform());
    // The bars cover exactly what the safe area leaves at the sides, over the full height: 0 to 60
    // and 510 to 540.
    EXPECT_EQ(left.anchorMax(), (engine::Vector2{60.0f / 540.0f, 1.0f}));
    EXPECT_EQ(left.anchorMin(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(right.anchorMin(), (engine::Vector2{510.0f / 540.0f, 0.0f}));
    EXPECT_EQ(right.anchorMax(), (engine::Vector2{1.0f, 1.0f}));
    auto* scaler = ui.GameUIRoot()->gameObject().GetComponent<engine::ui::CanvasScaler>();
    // The scale comes from the safe width, not the screen width: 540 - 60 - 30 = 450, against a
    // reference of 2400.
    EXPECT_FLOAT_EQ(scaler->scaleFactor(), 450.0f / 2400.0f);

    // A safe area 2400 pixels wide draws at 1; 1200 at a half.
    engine::Input::SetSafeAreaInset({});
    engine::Input::SetScreenSize(2400, 4266);
    // The new size is picked up as a frame runs, so each change needs one before the scale is
    // read.
    driver.Frames(1);
    EXPECT_FLOAT_EQ(scaler->scaleFactor(), 1.0f);
    engine::Input::SetScreenSize(1200, 2133);
    driver.Frames(1);
    EXPECT_FLOAT_EQ(scaler->scaleFactor(), 0.5f);
}

TEST_F(UIManagerTest, WithoutCutOutsTheSafeAreaIsTheScreenAndTheLeftBarHasNoWidth)
{
    UIManager& ui = Open();
    EXPECT_EQ(ui.Root()->anchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(ui.Root()->anchorMax(), (engine::Vector2{1, 1}));
    const auto& left = static_cast<const engine::RectTransform&>(
        driver.Find("UIManager/GameUI/LetterBox_Left")->transform());
    EXPECT_EQ(left.anchorMax(), (engine::Vector2{0, 1}));
    // With both anchors at x = 0 the bar has nothing to draw, and it must count as hidden as well.
    EXPECT_FALSE(driver.IsVisible("UIManager/GameUI/LetterBox_Left"));
}

} // namespace
