/*
 * Taps the menu bar's buttons and checks that the bar, the main panel, the change events and the
 * sounds stay in step. The base fixture opens the UI and records each change of screen as a
 * number, so a test can tell one clean swap from a close followed by an open. Tests clear the
 * recorded changes and sounds after their setup taps, so that only the step under test is counted.
 * The badge fixture adds an emptied mailbox, which makes the mail dot depend on what each test
 * puts in.
 */
#include "ui/framework/UMenuButtonUI.h"

#include "core/TimeManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Label.h"
#include "player/CloudMessage.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIAnimator.h"
#include "ui/framework/UMainUI.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
using eSubUI = UMainUI::eSubUI;

class UMenuButtonUITest : public testing_support::GameUIFixture
{
protected:
    // The listener connects after Open(), so changes made during opening are not recorded and a
    // test begins with an empty list.
    UMenuButtonUITest()
    {
        UIManager& ui = Open();
        main = ui.Main();
        bar = ui.MainMenu();
        changes = main->OnSubUIChanged().Connect([this](eSubUI v) { seen.push_back(static_cast<int>(v)); });
    }
    // A placeholder screen shows its panel; the store is a screen of its own.
    bool Shown(const char* sub)
    {
        const std::string screen = Safe(std::string("UMainUI/") + sub);
        return driver.IsVisible(driver.Find(screen + "/Panel") ? screen + "/Panel" : screen);
    }

    UMainUI* main = nullptr;
    UMenuButtonUI* bar = nullptr;
    std::vector<int> seen;
    // Declared after the list its handler writes to, so it is destroyed before that list.
    engine::Connection changes;
};

// The open screen's tab has a lit face and a dark caption; the others are dark with light captions.
TEST_F(UMenuButtonUITest, TheOpenTabsCaptionIsDarkOnItsLitFaceAndTheOthersLight)
{
    // The Rec. 709 weights add up to 1, so black gives 0 and white gives 1. That leaves a wide gap
    // between the 0.3 and 0.7 limits used below.
    const auto luminance = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const char* tabs[] = {"Btn_Status",         "Btn_Character",         "Btn_Partner",
                          "Btn_BattleContents", "Btn_ExtensionContents", "Btn_Store"};
    for (const char* open : tabs)
    {
        ASSERT_TRUE(driver.Click(Menu(open)));
        // The captions are read only after the tab's change has had sixty frames to settle.
        Frames(60);
        for (const char* tab : tabs)
        {
            const float shade =
                luminance(driver.Find(Menu(tab) + "/Text")->GetComponent<engine::ui::Label>()->color());
            // The string_view makes this a comparison of text; two plain char pointers would
            // compare addresses.
            if (std::string_view(tab) == open)
            {
                EXPECT_LT(shade, 0.3f) << tab;
            }
            else
            {
                EXPECT_GT(shade, 0.7f) << tab << " with " << open << " open";
            }
        }
    }
}

TEST_F(UMenuButtonUITest, EveryMenuButtonOpensItsScreenAndClosesItOnTheSecondTap)
{
    struct Case
    {
        const char* button;
        const char* screen;
        // The status screen, the hub, the store, the mail and the options slide out for these frames.
        int slideFrames = 0;
    };
    const Case cases[] = {{"Btn_Status", "StatusButtonRect", 8},
                          {"Btn_Character", "CharacterRect", 0},
                          {"Btn_Partner", "PartnerRect", 0},
                          {"Btn_BattleContents", "BattleContentsRect", 0},
                          {"Btn_ExtensionContents", "ExtensionContentsRect", 8},
                          {"Btn_Store", "StoreRect", 40},
                          {"Btn_Collection", "EncyclopediaRect", 0},
                          {"Btn_Post", "PostRect", 40},
                          {"Btn_Option", "OptionRect", 40},
                          {"Btn_Quest", "DailyQuestRect", 0}};
    for (const auto& [button, screen, slideFrames] : cases)
    {
        // Both records run on from row to row, so they are emptied here to count this button's two
        // taps alone.
        sounds.played.clear();
        seen.clear();
        ASSERT_TRUE(driver.Click(Menu(button))) << button;
        EXPECT_TRUE(Shown(screen)) << button;
        EXPECT_NE(bar->SubUI(), eSubUI::None);
        // The store, the mailbox and the options slide in over the side buttons, and out before
        // they hide.
        const std::string name = button;
        if (name == "Btn_Store" || name == "Btn_Post" || name == "Btn_Option")
            Frames(40);
        ASSERT_TRUE(driver.Click(Menu(button))) << button;
        // A row with 0 has to be hidden straight after the tap, without a single frame in between.
        if (slideFrames > 0)
            Frames(slideFrames);
        EXPECT_FALSE(Shown(screen)) << button;
        // The panel opens and closes; the screens leave their sounds to it.
        EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003, 20002})) << button;
        // One change for the opening and one for the closing. The first value differs from row to
        // row and is not compared; the second must be 0, None.
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1], 0);
        EXPECT_EQ(bar->SubUI(), eSubUI::None);
    }
}

TEST_F(UMenuButtonUITest, TheStoreTwiceOpensThenClosesWithOneChangeEach)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    // 6 is the store and 0 is None. No frames run between the taps, so the second one must close
    // the store even though it has only just begun to open.
    EXPECT_EQ(seen, (std::vector<int>{6, 0}));
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003, 20002}));
}

TEST_F(UMenuButtonUITest, CharacterOverStatusSwapsScreensWithOneOpenSound)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Status")));
    // Dropped after the status screen has opened, so that only the swap is recorded.
    sounds.played.clear();
    seen.clear();
    ASSERT_TRUE(driver.Click(Menu("Btn_Character")));
    EXPECT_TRUE(Shown("CharacterRect"));
    Frames(8);
    EXPECT_FALSE(Shown("StatusButtonRect")) << "once it has slid out";
    // A lone 2, Character, shows that the swap goes straight across; passing through None would
    // have put a 0 in front.
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20003}))
        << "the status screen slides out silently, one open";
    EXPECT_TRUE(bar->GetButton(eSubUI::Character)->Button() != nullptr);
}

TEST_F(UMenuButtonUITest, ATapBesideAnOpenScreenClosesItOnceAndClearsTheBar)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Collection")));
    sounds.played.clear();
    seen.clear();
    driver.Tap({270, 920}); // above the panel, on the main panel's own background
    EXPECT_FALSE(Shown("EncyclopediaRect"));
    EXPECT_EQ(seen, (std::vector<int>{0})) << "one change event";
    EXPECT_EQ(sounds.played, (std::vector<std::int32_t>{20002})) << "the screen's close, once";
    EXPECT_EQ(bar->SubUI(), eSubUI::None);
    EXPECT_EQ(main->SubUI(), eSubUI::None);

    // The store lets taps beside it through to the battle.
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    // Emptied after the store's own opening, so an empty list below means the tap changed nothing.
    seen.clear();
    driver.Tap({270, 920});
    EXPECT_TRUE(Shown("StoreRect"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(UMenuButtonUITest, TheHighlightClearsWhenTheScreenClosesByItsOwnButton)
{
    ASSERT_TRUE(driver.Click(Menu("Btn_Partner")));
    ASSERT_TRUE(driver.Click(Safe("UMainUI/PartnerRect/Btn_Exit")));
    EXPECT_EQ(bar->SubUI(), eSubUI::None);
    // 3 is Partner, opened from the bar, and 0 is the close made by the screen's own button.
    EXPECT_EQ(seen, (std::vector<int>{3, 0}));
    // The next tap opens it again (the bar's record was not left on Partner).
    ASSERT_TRUE(driver.Click(Menu("Btn_Partner")));
    EXPECT_TRUE(Shown("PartnerRect"));
}

TEST_F(UMenuButtonUITest, LabelsReLocaliseOnlyAfterALanguageChange)
{
    const std::string label = Menu("Btn_Store") + "/Text";
    EXPECT_EQ(driver.Text(label), "Store");
    auto& text = *driver.Find(label)->GetComponent<engine::ui::Label>();
    // A marker no translation would produce: if it survives Refresh(), the label was left alone,
    // and if it is gone, the text was read again.
    text.SetText("stale");
    bar->Refresh();
    EXPECT_EQ(driver.Text(label), "stale") << "same language: nothing re-read";
    // The change buys one re-read. The Refresh() after it finds the language it already knows and
    // must leave the second marker standing.
    language = eLanguage::Korean;
    bar->Refresh();
    EXPECT_EQ(driver.Text(label), "상점");
    text.SetText("stale");
    bar->Refresh();
    EXPECT_EQ(driver.Text(label), "stale");
}

// The mail and daily-quest dots from a scripted save, and the dots' tap animation.
class UMenuButtonUIBadgeTest : public UMenuButtonUITest
{
protected:
    // Empties the mailbox and switches the mail dot off, so that neither the save's own mails nor
    // an earlier raise can light it.
    UMenuButtonUIBadgeTest()
    {
        PlayerCloudMessage& mail = Player::SnapshotDataProperty().CloudMessage();
        // The indexes are copied out first because removing a message alters the dictionary, which
        // must not happen while the loop is walking it.
        std::vector<std::int64_t> indexes;
        for (const auto& [index, message] : mail.GetMessageDictionary())
            indexes.push_back(index);
        for (std::int64_t index : indexes)
            mail.RemoveMessage(index);
        UIManager::Instance().RaiseAttention(eAttentionType::Post, false);
    }
    // The offset is signed: a negative one registers the mail in the past, a positive one in the
    // future. The mail stays valid until 30 days from now in both cases, so expiry plays no part
    // in these tests. Its one reward is 10 gems, and needsAd decides whether taking it requires an
    // advertisement.
    static void AddMail(std::int64_t index, TimeSpan fromNow, bool needsAd)
    {
        CloudMessage message;
        message.Index = index;
        message.RegistDate = TimeManager::UtcNow() + fromNow;
        message.ValidDate = TimeManager::UtcNow() + std::chrono::days{30};
        message.Title = 1;
        message.RewardIndex = std::vector<std::int64_t>{static_cast<std::int64_t>(eAssetType::Gem)};
        message.RewardAmount = std::vector<std::int64_t>{10};
        message.RequireAdvertisement = needsAd;
        Player::SnapshotDataProperty().CloudMessage().AddCloudMessage(message);
    }
    SwitchImage& PostBadge() const { return *bar->PostBadge(); }
    // The cast is to a reference, so a badge without a RectTransform throws std::bad_cast instead
    // of returning a null pointer.
    engine::Vector2 SizeOf(const SwitchImage& badge) const
    {
        return dynamic_cast<const engine::RectTransform&>(badge.transform()).sizeDelta();
    }
    bool MailDot() const { return driver.IsVisible(Menu("Btn_Post") + "/Img_Attention"); }
};

TEST_F(UMenuButtonUIBadgeTest, EnablingTheBarRaisesTheMailDotOnlyForMailAlreadyRegistered)
{
    // This mail stays in the box for the rest of the test, so the dot that appears later is due to
    // the second one.
    AddMail(900, std::chrono::hours{2}, false);
    bar->Enable();
    EXPECT_FALSE(MailDot()) << "a mail registered in the future";
    AddMail(901, -std::chrono::hours{2}, false);
    bar->Enable();
    EXPECT_TRUE(MailDot());
    // State and size go together: 0 is 92 by 110, and 1, for advertisement rewards alone, is 128
    // by 119.
    EXPECT_EQ(PostBadge().CurrentState(), 0) << "a mail to take at once";
    EXPECT_EQ(SizeOf(PostBadge()), (engine::Vector2{92, 110}));
}

TEST_F(UMenuButtonUIBadgeTest, OnlyAdRewardsLeftShowTheSecondBadgeLook)
{
    AddMail(902, -std::chrono::hours{1}, true);
    bar->Enable();
    ASSERT_TRUE(MailDot());
    EXPECT_EQ(PostBadge().CurrentState(), 1);
    EXPECT_EQ(SizeOf(PostBadge()), (engine::Vector2{128, 119}));

    // The daily quests answer through their module's badge event.
    UIManager::Instance().RaiseAttention(eAttentionType::DailyQuest, true);
    // Which look is right depends on the quests in the save, so the expected state is asked of the
    // module instead of being fixed here.
    const bool onlyAds = Player::SnapshotDataProperty().DailyQuest().ThereAreOnlyAdvertisementQuests();
    EXPECT_EQ(bar->DailyQuestBadge()->CurrentState(), onlyAds ? 1 : 0);
    // False must bring back state 0 and its size, whichever look was showing before.
    Player::SnapshotDataProperty().DailyQuest().OnChangedRemainedQuestsEvent_ForBadgeChange.Raise(false);
    EXPECT_EQ(bar->DailyQuestBadge()->CurrentState(), 0);
    EXPECT_EQ(SizeOf(*bar->DailyQuestBadge()), (engine::Vector2{92, 110}));
}

TEST_F(UMenuButtonUIBadgeTest, EveryMenuTapReplaysTheDotsScaling)
{
    auto* animator = driver.Find(Menu("Btn_Character") + "/Img_Attention")->GetComponent<UIAnimator>();
    ASSERT_NE(animator, nullptr);
    // Relic lights the Character button's dot, while the taps below land on the store button; the
    // replay has to reach dots on other buttons too.
    UIManager::Instance().RaiseAttention(eAttentionType::Relic, true);
    // Read after the raise, so anything the raise itself played is left out and the difference is
    // one for each tap.
    const int before = animator->PlayCount();
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    EXPECT_EQ(animator->PlayCount(), before + 2);
    EXPECT_TRUE(animator->IsPlaying());
    // Enough frames for the animation to run out; the scale must then be exactly 1, with nothing
    // left over from the replay.
    Frames(60);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->transform().localScale().x, 1.0f) << "back at rest size";
}

} // namespace
