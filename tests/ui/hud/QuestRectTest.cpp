#include "ui/hud/QuestRect.h"

#include "flow/QuestManager.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/QuestPanelView.h"
#include "ui/hud/UQuestHandUI.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
using eSubUI = UMainUI::eSubUI;

class QuestRectTest : public testing_support::HudFixture
{
protected:
    QuestRectTest()
    {
        QuestManager& quests = QuestManager::Instance();
        quests.SetView(&view);
        quests.SetReadyCheck([] { return true; });
    }
    ~QuestRectTest() override
    {
        if (QuestManager::HasInstance())
            engine::GameObject::DestroyImmediate(&QuestManager::Instance().gameObject());
    }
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
    eSubUI Open_() const { return UIManager::Instance().Main()->SubUI(); }

    QuestPanelView view;
};

TEST_F(QuestRectTest, BothPanelsShowTheTitleTheProgressAndTheReward)
{
    struct Case
    {
        std::int64_t order;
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
    Save().SetAttackDamage(5);
    Frames(1);
    EXPECT_TRUE(driver.IsVisible(Panel("/Highlight_Reward")));
    EXPECT_EQ(driver.Text(Panel("/Text_QuestName")), "Quest complete!");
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
    ASSERT_TRUE(driver.Click(Panel()));
    EXPECT_EQ(Open_(), eSubUI::Status);

    const std::pair<std::int64_t, eSubUI> jumps[] = {{8, eSubUI::Store}, {13, eSubUI::BattleContents}};
    for (const auto& [order, screen] : jumps)
    {
        UIManager::Instance().MainMenu()->SetSubUI(eSubUI::None);
        Save().SetQuestOrder(order);
        Frames(1);
        ASSERT_TRUE(driver.Click(Panel())) << order;
        EXPECT_EQ(Open_(), screen) << order;
    }
}

class UQuestHandUITest : public QuestRectTest
{
protected:
    UQuestHandUI& Hand() const { return *driver.Find(Safe("UQuestHandUI"))->GetComponent<UQuestHandUI>(); }
};

TEST_F(UQuestHandUITest, TheHandPointsAtTheStatusButtonAndHidesOnceTheQuestIsMet)
{
    StartAt(3);
    EXPECT_TRUE(Hand().IsHandShown()) << "a new stat quest points at the status button";
    EXPECT_EQ(driver.Find(Safe("UQuestHandUI/Hand")), nullptr) << "the hand moved under the button";
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, true);
    EXPECT_FALSE(Hand().IsHandShown()) << "the quest is met";
    // The tutorial overlay hides it too.
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, false);
    EXPECT_TRUE(Hand().IsHandShown());
    Hand().OnGuideUI(true);
    EXPECT_FALSE(Hand().IsHandShown());
}

TEST_F(UQuestHandUITest, PastTheFourteenthQuestTheHandRetiresForGood)
{
    StartAt(15);
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::AttackDamage, false);
    EXPECT_FALSE(Hand().IsSubscribed());
    EXPECT_FALSE(Hand().IsHandShown());
    Save().SetQuestOrder(3);
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, false);
    EXPECT_FALSE(Hand().IsHandShown()) << "later events find it unsubscribed";
}

} // namespace
