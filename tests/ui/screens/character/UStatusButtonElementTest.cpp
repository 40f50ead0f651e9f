#include "ui/screens/character/UStatusButtonElement.h"

#include "data/StatusTable.h"
#include "data/loader/DataManager.h"
#include "engine/Connection.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/screens/character/StatusScreenFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace
{

class UStatusButtonElementTest : public testing_support::StatusScreenFixture
{
protected:
    // Holds a row's button down for `frames` frames (the press's own included), noting each
    // frame on which the level rose and by how much, then lets go.
    std::vector<std::pair<int, std::int64_t>> Hold(eStatusType stat, int frames)
    {
        std::vector<std::pair<int, std::int64_t>> steps;
        std::int64_t level = Level(stat);
        EXPECT_TRUE(driver.Press(Button(stat)));
        for (int frame = 1; frame <= frames; ++frame)
        {
            if (frame > 1)
                Frames(1);
            if (Level(stat) != level)
                steps.emplace_back(frame, Level(stat) - level);
            level = Level(stat);
        }
        driver.Release();
        return steps;
    }
    static bool NoticeShows() { return !HudLink::SlideNotificationViewer()->IsAssetViewerAvailable(); }
};

// A release within half a second is a tap: one level, also when the hold's first steps came
// (they buy nothing before half a second); a release after that buys nothing.
TEST_F(UStatusButtonElementTest, AReleaseWithinHalfASecondBuysExactlyOneLevel)
{
    Rich();
    OpenStatus();
    const std::pair<int, std::int64_t> cases[] = {{1, 1}, {12, 1}, {29, 1}, {31, 0}};
    for (const auto& [frames, levels] : cases)
    {
        SCOPED_TRACE(frames);
        const std::int64_t before = Level(eStatusType::HP);
        ASSERT_TRUE(driver.Press(Button(eStatusType::HP)));
        Frames(frames - 1);
        EXPECT_EQ(Level(eStatusType::HP), before) << "nothing yet while held";
        driver.Release();
        EXPECT_EQ(Level(eStatusType::HP), before + levels);
        EXPECT_FALSE(Element(eStatusType::HP).IsDown());
    }
}

// Held 2 s: from half a second one level every third frame, from 1.5 s two; the release buys
// nothing more, and the combat power changes once, at the release.
TEST_F(UStatusButtonElementTest, AHoldBuysStepsThatGrowTheLongerItLasts)
{
    Rich();
    OpenStatus();
    int powerChanges = 0;
    const engine::Connection power =
        Player::ChangeCombatPowerEvent().Connect([&](double, double) { ++powerChanges; });
    const std::int64_t before = Level(eStatusType::AttackDamage);
    const auto steps = Hold(eStatusType::AttackDamage, 120);
    ASSERT_EQ(steps.size(), 30u);
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        const float held = static_cast<float>(steps[i].first) / 60.0f;
        EXPECT_GT(held, 0.5f);
        EXPECT_EQ(steps[i].second, held > 1.5f ? 2 : 1);
        if (i > 0)
        {
            EXPECT_EQ(steps[i].first - steps[i - 1].first, 3) << "every third frame";
        }
    }
    EXPECT_EQ(Level(eStatusType::AttackDamage), before + 20 + 10 * 2) << "the release bought nothing";
    EXPECT_EQ(powerChanges, 1);
    EXPECT_EQ(Played(UStatusButtonElement::kPurchaseSound), 30);
}

TEST_F(UStatusButtonElementTest, PastThreeAndFourAndAHalfSecondsTheStepsBuyFourAndEightLevels)
{
    Rich();
    OpenStatus();
    const auto steps = Hold(eStatusType::HP, 300);
    ASSERT_FALSE(steps.empty());
    for (const auto& [frame, levels] : steps)
    {
        const float held = static_cast<float>(frame) / 60.0f;
        EXPECT_EQ(levels, held > 4.5f ? 8 : held > 3.0f ? 4 : held > 1.5f ? 2 : 1) << frame;
    }
    EXPECT_EQ(steps.back().second, 8);
}

// Not enough gold for a level: the refusal sound and the notice of the lacking coins, on each
// step of a hold.
TEST_F(UStatusButtonElementTest, WithoutTheGoldAPressIsRefusedWithTheNoticeOfCoins)
{
    Save().SetGold(0);
    OpenStatus();
    EXPECT_FALSE(Element(eStatusType::HP).IsAffordable());
    EXPECT_EQ(
        driver.Find(Row(eStatusType::HP, "Button/Text_Gold"))->GetComponent<engine::ui::Label>()->color(),
        (engine::Color{1, 0, 0, 1}));
    ASSERT_TRUE(driver.Click(Button(eStatusType::HP)));
    EXPECT_EQ(Level(eStatusType::HP), 1);
    EXPECT_EQ(Played(UStatusButtonElement::kRefusalSound), 1);
    EXPECT_TRUE(NoticeShows());
    EXPECT_EQ(EnhancedFlag(eStatusType::HP), 0);

    sounds.played.clear();
    Hold(eStatusType::HP, 61);
    EXPECT_EQ(Played(UStatusButtonElement::kRefusalSound), 10) << "each step from half a second on";
    EXPECT_EQ(Level(eStatusType::HP), 1);
}

// Gold for three of a step's eight levels: three bought, one effect and one purchase sound, no
// refusal.
TEST_F(UStatusButtonElementTest, AStepOfEightWithGoldForThreeBuysThree)
{
    Save().SetGold(0);
    OpenStatus();
    ASSERT_TRUE(driver.Press(Button(eStatusType::HP)));
    Frames(270); // the last step before 4.5 s held has passed
    const std::int64_t level = Level(eStatusType::HP);
    double three = 0;
    for (std::int64_t l = level; l < level + 3; ++l)
        three += Table().GetGold(eStatusType::HP, l);
    Save().SetGold(three);
    sounds.played.clear();
    Frames(3);
    EXPECT_EQ(Level(eStatusType::HP), level + 3);
    EXPECT_EQ(Played(UStatusButtonElement::kPurchaseSound), 1);
    EXPECT_EQ(Played(UStatusButtonElement::kRefusalSound), 0);
    EXPECT_EQ(Effects(UStatusButtonElement::kPurchaseEffect), 1);
    driver.Release();
}

// A step that reaches the maximum with levels of the step left still shows the purchase and
// marks the stat; the hold then ends under the finger, and the row shows MAX at once (moved to the
// bottom, its buy button gone), so no later press is refused.
TEST_F(UStatusButtonElementTest, APurchaseThatReachesTheMaximumShowsItselfAndEndsTheHold)
{
    Rich();
    const eStatusType stat = eStatusType::AttackSpeed;
    const std::int64_t max = MaxLevel(stat);
    // Twenty one-level steps leave one level for the first two-level step.
    Save().SetAttackSpeed(max - 21);
    OpenStatus();
    ASSERT_TRUE(driver.Press(Button(stat)));
    Frames(90);
    ASSERT_EQ(Level(stat), max - 1);
    ASSERT_EQ(Played(UStatusButtonElement::kPurchaseSound), 20);
    Player::SnapshotDataProperty().Analytics().ResetEventParameters(eAnalyticsEventType::Intents);
    const int effects = Effects(UStatusButtonElement::kPurchaseEffect);
    Frames(2);
    EXPECT_EQ(Level(stat), max);
    EXPECT_EQ(Played(UStatusButtonElement::kPurchaseSound), 21);
    EXPECT_EQ(Effects(UStatusButtonElement::kPurchaseEffect), effects + 1);
    EXPECT_EQ(EnhancedFlag(stat), 1);
    EXPECT_FALSE(Element(stat).IsDown()) << "the hold ended with the finger still down";
    EXPECT_EQ(driver.Text(Row(stat, "Text_Level")), "MAX") << "at once, with the finger still down";
    EXPECT_FALSE(driver.Find(Button(stat))->activeInHierarchy());
    EXPECT_TRUE(driver.Find(Row(stat, "MaxLevelButton"))->activeInHierarchy());
    EXPECT_EQ(driver.Text(Row(stat, "Text_Explanation")),
              fmt::format("{:.2f}", DataManager::Get<StatusTable>().GetValue(stat, max)));
    const engine::Transform& row = driver.Find(Row(stat))->transform();
    EXPECT_EQ(row.GetSiblingIndex(), row.parent()->childCount() - 1);
    Frames(30);
    driver.Release();
    EXPECT_EQ(Played(UStatusButtonElement::kRefusalSound), 0);
    EXPECT_EQ(driver.Text(Row(stat, "Text_Level")), "MAX");
}

TEST_F(UStatusButtonElementTest, ATapThatBuysTheLastLevelShowsItsPurchase)
{
    Rich();
    const std::int64_t max = MaxLevel(eStatusType::CriticalProbability);
    Save().SetCriticalProbability(max - 1);
    OpenStatus();
    ASSERT_TRUE(driver.Click(Button(eStatusType::CriticalProbability)));
    EXPECT_EQ(Level(eStatusType::CriticalProbability), max);
    EXPECT_EQ(Played(UStatusButtonElement::kPurchaseSound), 1);
    EXPECT_EQ(Effects(UStatusButtonElement::kPurchaseEffect), 1);
    EXPECT_EQ(driver.Text(Row(eStatusType::CriticalProbability, "Text_Level")), "MAX");
    EXPECT_FALSE(driver.IsVisible(Button(eStatusType::CriticalProbability)));
}

// Between stages there is no hero: the purchase goes through without its effect.
TEST_F(UStatusButtonElementTest, WithoutAHeroAPurchaseShowsNoEffect)
{
    Rich();
    OpenStatus();
    Player::SetPlayerCharacter(nullptr);
    ASSERT_TRUE(driver.Click(Button(eStatusType::HP)));
    EXPECT_EQ(Level(eStatusType::HP), 2);
    EXPECT_EQ(Played(UStatusButtonElement::kPurchaseSound), 1);
    EXPECT_EQ(Effects(UStatusButtonElement::kPurchaseEffect), 0);
}

// A finger that slides off the button never buys the tap's level.
TEST_F(UStatusButtonElementTest, AFingerThatSlidesOffBuysNothing)
{
    Rich();
    OpenStatus();
    ASSERT_TRUE(driver.Press(Button(eStatusType::HP)));
    engine::Input::PointerMove(0, driver.Center(Screen(std::string(UStatusUI::kTitlePath))));
    Frames(1);
    EXPECT_FALSE(Element(eStatusType::HP).IsDown());
    driver.Release();
    EXPECT_EQ(Level(eStatusType::HP), 1);
    EXPECT_TRUE(sounds.played.empty());
}

// The button's look changes only when the gold crosses the price.
TEST_F(UStatusButtonElementTest, TheButtonShowsWhetherTheGoldCoversThePrice)
{
    Save().SetGold(0);
    OpenStatus();
    auto* image = driver.Find(Button(eStatusType::HP))->GetComponent<engine::ui::Image>();
    EXPECT_EQ(image->sprite(), "Sprite/UI/Button_Disabled");
    Save().SetGold(Table().GetGold(eStatusType::HP, Level(eStatusType::HP)));
    Frames(1);
    EXPECT_TRUE(Element(eStatusType::HP).IsAffordable());
    EXPECT_EQ(image->sprite(), "Sprite/UI/Button_Normal");
    EXPECT_EQ(
        driver.Find(Row(eStatusType::HP, "Button/Text_Gold"))->GetComponent<engine::ui::Label>()->color(),
        (engine::Color{1, 1, 1, 1}));
}

} // namespace
