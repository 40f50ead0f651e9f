/*
 * Plays the quest manager, the two quest panels and the pointing hand together. The quest order
 * and the progress in the save decide the text, the highlight and where a tap leads; one panel
 * sits in the top bar and one in the status screen. When the save changes with the HUD open, a
 * frame has to pass before the panels are read, and 60 where a screen slides. The hand follows an
 * attention event whose flag says whether the quest is met.
 */
#include "ui/hud/QuestRect.h"

#include "data/UIMaskTable.h"
#include "flow/QuestManager.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/QuestPanelView.h"
#include "ui/hud/UGuideUI.h"
#include "ui/hud/UQuestHandUI.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using eSubUI = UMainUI::eSubUI;

class QuestRectTest : public testing_support::HudFixture
{
protected:
    // Hands the manager the view and a ready check that says yes at once, so quests run without
    // waiting for anything else.
    QuestRectTest()
    {
        QuestManager& quests = QuestManager::Instance();
        quests.SetView(&view);
        quests.SetReadyCheck([] { return true; });
    }
    // The manager holds the address of the view, a member of this fixture. Members are destroyed
    // after this body, so the manager goes first.
    ~QuestRectTest() override
    {
        if (QuestManager::HasInstance())
            engine::GameObject::DestroyImmediate(&QuestManager::Instance().gameObject());
    }
    // The order is written before Open, so the panels and the hand start on that quest.
    void StartAt(std::int64_t order)
    {
        Save().SetQuestOrder(order);
        Open();
    }
    static std::string Panel(const std::string& path = "") { return Bar("QuestRect" + path); }
    static std::string StatusPanel(const std::string& path = "")
    {
        return Safe("UMainUI/StatusButtonRect/QuestRect" + path);
    }
    // The screen the main UI has open, which may differ from what the menu bar highlights; the
    // jump test compares both.
    eSubUI Open_() const { return UIManager::Instance().Main()->SubUI(); }

    QuestPanelView view;
};

TEST_F(QuestRectTest, BothPanelsShowTheTitleTheProgressAndTheReward)
{
    struct Case
    {
        std::int64_t order;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*setup)(SnapshotData&);
        const char* explanation;
    };
    const Case cases[] = {
        {1, [](SnapshotData&) {}, "Raise Attack to level 5"},
        {7, [](SnapshotData&) {}, "Reach Normal 1-6"},
        {8, [](SnapshotData& d) { d.SetSkillDrawEXP(7); }, "Summon skills 7/11"},
    };
    Open();
    for (const Case& c : cases)
    {
        // The order is changed under open panels with no call to the manager, so the frame after
        // the setup is what brings the new quest to them.
        Save().SetQuestOrder(c.order);
        c.setup(Save());
        Frames(1);
        for (const std::string& panel : {Panel(), StatusPanel()})
        {
            EXPECT_EQ(driver.Text(panel + "/Text_QuestName"), "Quest " + std::to_string(c.order)) << panel;
            EXPECT_EQ(driver.Text(panel + "/Text_QuestExplanation"), c.explanation) << panel;
            EXPECT_EQ(driver.Text(panel + "/RewardLayout/Text_RewardText"), c.order == 1 ? "50" : "100")
                << panel;
        }
    }
    // The progress is written as it is, also past the goal.
    Save().SetSkillDrawEXP(130);
    QuestManager::Instance().RefreshQuestProgress();
    Frames(1);
    EXPECT_EQ(driver.Text(Panel("/Text_QuestExplanation")), "Summon skills 130/11");
    EXPECT_EQ(driver.Text(Panel("/Text_QuestName")), "Quest complete!");
}

TEST_F(QuestRectTest, AMetQuestLightsUpAndATapClaimsItAndDrawsTheNext)
{
    StartAt(1);
    EXPECT_FALSE(driver.IsVisible(Panel("/Highlight_Reward")));
    const std::int64_t gems = Save().Gem();
    // Quest 1 asks for attack level 5, so this value meets it exactly.
    Save().SetAttackDamage(5);
    Frames(1);
    EXPECT_TRUE(driver.IsVisible(Panel("/Highlight_Reward")));
    EXPECT_EQ(driver.Text(Panel("/Text_QuestName")), "Quest complete!");
    // Emptied so that a 10004 found below can only come from the tap.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Panel()));
    EXPECT_NE(std::find(sounds.played.begin(), sounds.played.end(), 10004), sounds.played.end());
    EXPECT_EQ(Save().Gem(), gems + 50);
    EXPECT_EQ(Save().QuestOrder(), 2);
    Frames(1);
    EXPECT_EQ(driver.Text(Panel("/Text_QuestName")), "Quest 2");
    EXPECT_FALSE(driver.IsVisible(Panel("/Highlight_Reward")));
    // A kill quest in progress cannot be tapped at all.
    EXPECT_FALSE(driver.CanClick(Panel()));
    EXPECT_EQ(Open_(), eSubUI::None);
}

// With the status screen open its own panel lies over the top bar's: the player sees the quest once,
// and a tap lands on the status screen's panel.
TEST_F(QuestRectTest, TheStatusScreensPanelCoversTheTopBarsOne)
{
    StartAt(3);
    ASSERT_TRUE(driver.Click(Menu("Btn_Status")));
    // The screen slides in, so its panel reaches its final place only after these frames. Measured
    // earlier, the two rectangles would not match.
    Frames(60);
    ASSERT_TRUE(driver.IsVisible(StatusPanel()));
    const engine::Rect bar = driver.ScreenRect(Panel());
    const engine::Rect status = driver.ScreenRect(StatusPanel());
    EXPECT_NEAR(status.x, bar.x, 0.5f);
    EXPECT_NEAR(status.y, bar.y, 0.5f);
    EXPECT_NEAR(status.width, bar.width, 0.5f);
    EXPECT_NEAR(status.height, bar.height, 0.5f);
    EXPECT_TRUE(driver.CanClick(StatusPanel()));
}

TEST_F(QuestRectTest, AnOpenQuestJumpsToWhereItIsProgressed)
{
    StartAt(3); // HP
    ASSERT_TRUE(driver.Click(Panel()));
    EXPECT_EQ(Open_(), eSubUI::Status);
    EXPECT_EQ(UIManager::Instance().MainMenu()->SubUI(), eSubUI::Status) << "the bar highlights it too";
    // On the status screen's own panel the same quest does nothing.
    ASSERT_TRUE(driver.Click(StatusPanel()));
    EXPECT_EQ(Open_(), eSubUI::Status);
    // From the store it switches to the status screen.
    ASSERT_TRUE(driver.Click(Menu("Btn_Store")));
    ASSERT_EQ(Open_(), eSubUI::Store);
    Frames(60); // the status screen, with its panel, slides away
    ASSERT_TRUE(driver.Click(Panel()));
    EXPECT_EQ(Open_(), eSubUI::Status);

    struct Jump
    {
        std::int64_t order;
        eSubUI screen;
        const char* button;
    };
    const Jump jumps[] = {{8, eSubUI::Store, "Btn_Store"},
                          {13, eSubUI::BattleContents, "Btn_BattleContents"}};
    for (const Jump& jump : jumps)
    {
        SCOPED_TRACE(jump.order);
        // Closes whatever the last round left open, so each jump starts from no screen at all.
        UIManager::Instance().MainMenu()->SetSubUI(eSubUI::None);
        Save().SetQuestOrder(jump.order);
        Frames(60); // the screen closed slides away
        ASSERT_TRUE(driver.Click(Panel()));
        EXPECT_EQ(Open_(), jump.screen);
        // Tapped again with its screen open, the quest leaves it open, and the bar in step.
        ASSERT_TRUE(driver.Click(Panel()));
        EXPECT_EQ(Open_(), jump.screen);
        EXPECT_EQ(UIManager::Instance().MainMenu()->SubUI(), jump.screen);
        // If the bar had lost track of the open screen, this tap would open it again instead of
        // closing it.
        ASSERT_TRUE(driver.Click(Menu(jump.button)));
        EXPECT_EQ(Open_(), eSubUI::None) << "one tap on the bar closes it";
    }
}

class UQuestHandUITest : public QuestRectTest
{
protected:
    // Looks the hand up by path and does not check the result, so the HUD must be open before the
    // call.
    UQuestHandUI& Hand() const { return *driver.Find(Safe("UQuestHandUI"))->GetComponent<UQuestHandUI>(); }
};

TEST_F(UQuestHandUITest, TheHandPointsAtTheStatusButtonAndHidesOnceTheQuestIsMet)
{
    StartAt(3);
    EXPECT_TRUE(Hand().IsHandShown()) << "a new stat quest points at the status button";
    // The hand is moved to another parent, so the old path finds nothing even though the hand is
    // showing.
    EXPECT_EQ(driver.Find(Safe("UQuestHandUI/Hand")), nullptr) << "the hand moved under the button";
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, true);
    EXPECT_FALSE(Hand().IsHandShown()) << "the quest is met";
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, false);
    EXPECT_TRUE(Hand().IsHandShown());
}

// The tutorial overlay has its own hand: the quest's hides while the overlay shows, whatever the
// quest says meanwhile, and is back once a tap in the hole closes it, following the quest again.
TEST_F(UQuestHandUITest, TheTutorialOverlayHidesTheHandOnlyWhileItShows)
{
    StartAt(3);
    ASSERT_TRUE(Hand().IsHandShown());
    UGuideUI* guide = UIManager::Instance().Guide();
    const Data::UIMaskData* stage = DataManager::Find<UIMaskTable>()->Item(6);
    ASSERT_NE(stage, nullptr);
    // Two rounds, because hiding the hand and bringing it back must also work the second time the
    // overlay shows.
    for (int overlay = 0; overlay < 2; ++overlay)
    {
        SCOPED_TRACE(overlay);
        // The callback runs when the hole is tapped and is what closes the overlay here.
        ASSERT_TRUE(guide->SetMask(*stage, [guide] { guide->Disable(); }));
        guide->Enable();
        Frames(1);
        EXPECT_TRUE(driver.IsVisible(Safe("GuideUI/Hand")));
        EXPECT_FALSE(Hand().IsHandShown());
        // An unmet quest would normally bring the hand out, as in the test before; the overlay has
        // to win.
        UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, false);
        EXPECT_FALSE(Hand().IsHandShown()) << "not while the overlay shows";
        ASSERT_TRUE(driver.Click(Safe("GuideUI/Mask/Unmask")));
        EXPECT_FALSE(driver.IsVisible(Safe("GuideUI/Mask")));
        EXPECT_TRUE(Hand().IsHandShown()) << "back at the status button";
    }
    EXPECT_TRUE(Hand().IsSubscribed());
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, true);
    EXPECT_FALSE(Hand().IsHandShown()) << "and it follows the quest";
}

TEST_F(UQuestHandUITest, PastTheFourteenthQuestTheHandRetiresForGood)
{
    // Quest 15 is the first one past the limit. The event raised next finds that order in the
    // save, and the hand must be unsubscribed once it returns.
    StartAt(15);
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::AttackDamage, false);
    EXPECT_FALSE(Hand().IsSubscribed());
    EXPECT_FALSE(Hand().IsHandShown());
    // Order 3 with an unmet HP quest shows the hand in the tests above, so only the lost
    // subscription can keep it hidden here.
    Save().SetQuestOrder(3);
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, false);
    EXPECT_FALSE(Hand().IsHandShown()) << "later events find it unsubscribed";
}

} // namespace
