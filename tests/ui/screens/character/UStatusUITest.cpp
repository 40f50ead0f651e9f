/*
 * Drives the status screen by simulated taps, holds, scrolls and the back key, and checks the
 * result in labels, layout, sounds, gold and levels. Tests that need particular gold, levels or
 * quest progress write them to the save before opening the screen, because the rows draw
 * themselves from the save and the stat table on opening. Time advances in counted frames, and a
 * click takes up a frame of its own, so the frame counts in the slide and hold checks depend on
 * how many driver calls came before them.
 */
#include "ui/screens/character/UStatusUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/Connection.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"
#include "ui/screens/character/StatusScreenFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <vector>

namespace
{
using eSubUI = UMainUI::eSubUI;

class UStatusUITest : public testing_support::StatusScreenFixture
{
protected:
    // The cast is to a reference, so a screen whose transform is not a RectTransform throws
    // std::bad_cast and fails the test, with no null to check for.
    engine::RectTransform& ScreenRect() const
    {
        return dynamic_cast<engine::RectTransform&>(Status().transform());
    }
    // Looks the list up anew on each call and dereferences both results, so the screen must have a
    // ScrollRect at kScrollPath.
    engine::ui::ScrollRect& List() const
    {
        return *driver.Find(Screen(std::string(UStatusUI::kScrollPath)))
                    ->GetComponent<engine::ui::ScrollRect>();
    }
};

// The slide in and out accelerates: open 11 frames after the tap at 60 fps (dt·n(n+1)/2 ≥ 1), hidden
// after 8 on the way out (dt·n(n+1) ≥ 1); the exit closes the screen and the bar's highlight.
TEST_F(UStatusUITest, TheMenuOpensTheScreenThatSlidesInFromTheRightAndTheExitSlidesItOut)
{
    const engine::RectTransform& rect = ScreenRect();
    // Read before the click, while the screen still stands at its resting place; opening moves it
    // a width to the right, and the slide must end on exactly this value.
    const float open = rect.anchoredPosition().x;
    const float closed = open + rect.rect().width;
    // With a zero width, open and closed would be equal, the loop below would not run and the
    // slide would go unmeasured.
    ASSERT_GT(rect.rect().width, 0.0f);

    ASSERT_TRUE(driver.Click(Menu("Btn_Status")));
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), eSubUI::Status);
    EXPECT_EQ(Played(UISound::Open), 1);
    // The click's frame shows it a width to the right; its steps come with the frames after.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, closed);
    int frames = 0;
    std::vector<float> xs;
    // Ends only on an exact landing, so a slide that stops just short fails too; the limit of 60
    // frames keeps a slide that never arrives from hanging the test.
    while (rect.anchoredPosition().x != open && frames < 60)
    {
        Frames(1);
        ++frames;
        xs.push_back(rect.anchoredPosition().x);
    }
    EXPECT_EQ(frames, 11);
    // By the sum above, the first frame covers 1/60 of the way, which leaves about 0.98 of the
    // width, well over the 0.9 asked for.
    EXPECT_GT(xs.front(), open + 0.9f * (closed - open)) << "it comes in from the right";
    // Read from the back the positions must not fall, which means that from frame to frame the
    // screen never moves back to the right.
    EXPECT_TRUE(std::is_sorted(xs.rbegin(), xs.rend()));
    // The second frame covers 2/60 of the way and the third 3/60; a slide of constant speed would
    // fail here.
    EXPECT_GT(xs[1] - xs[2], xs[0] - xs[1]) << "and speeds up";
    EXPECT_FALSE(Status().Slide().Running());

    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Screen("Panel/Btn_Exit")));
    EXPECT_EQ(UIManager::Instance().Main()->SubUI(), eSubUI::None);
    EXPECT_EQ(UIManager::Instance().MainMenu()->SubUI(), eSubUI::None);
    EXPECT_EQ(Played(UISound::Close), 1);
    EXPECT_TRUE(Status().gameObject().activeSelf()) << "it stays while it slides out";
    // The click's own frame already counts as the first step out, so these six make seven: 7·8/60
    // is below 1 and the screen is still there. The next gives 8·9/60 = 1.2, which ends the slide.
    Frames(6);
    EXPECT_TRUE(Status().gameObject().activeSelf());
    Frames(1);
    EXPECT_FALSE(Status().gameObject().activeSelf()) << "gone on the eighth frame";
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, closed);
}

TEST_F(UStatusUITest, ATapOnTheAttackButtonBuysALevelWithItsFeedback)
{
    Save().SetGold(1000);
    OpenStatus();
    const std::int64_t level = Level(eStatusType::AttackDamage);
    // Looked up for the level before the tap; the same number must appear on the button and be
    // what the gold goes down by.
    const double price = Table().GetGold(eStatusType::AttackDamage, level);
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Text_Level")), "Lv " + std::to_string(level));
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Button/Text_Gold")),
              DigitExtension::ToCurrencyString(price));
    // Declared before the connection because the handler holds it by reference; locals are
    // destroyed in reverse order, so the counter outlives the connection.
    int powerChanges = 0;
    const engine::Connection power =
        Player::ChangeCombatPowerEvent().Connect([&](double, double) { ++powerChanges; });

    ASSERT_TRUE(driver.Click(Button(eStatusType::AttackDamage)));
    EXPECT_EQ(Level(eStatusType::AttackDamage), level + 1);
    EXPECT_DOUBLE_EQ(Save().Gold(), 1000 - price) << "the price of the level it was at";
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Text_Level")), "Lv " + std::to_string(level + 1));
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Text_Explanation")),
              DigitExtension::ToCurrencyString(Table().GetValue(eStatusType::AttackDamage, level + 1)));
    EXPECT_EQ(Played(UStatusButtonElement::kPurchaseSound), 1);
    EXPECT_EQ(Effects(UStatusButtonElement::kPurchaseEffect), 1) << "at the hero";
    EXPECT_EQ(EnhancedFlag(eStatusType::AttackDamage), 1);
    EXPECT_EQ(powerChanges, 1);
    EXPECT_EQ(driver.Text(Screen(std::string(UStatusUI::kCombatPath))),
              DigitExtension::ToCurrencyString(Player::GetCombatPower()))
        << "the power follows its change";
}

// Each open row draws its level, value and price from the table on opening, its first level
// included (the template's labels are empty).
TEST_F(UStatusUITest, EachOpenRowShowsItsLevelValueAndPriceOnOpening)
{
    // A level other than the starting one, so a row that drew a fixed first level would be caught.
    Save().SetHP(7);
    OpenStatus();
    // Covers just the six rows that are open from the start; a locked row such as DoubleShot shows
    // "Lv 0" and has no button.
    for (int i = 0; i < 6; ++i)
    {
        const auto stat = static_cast<eStatusType>(i);
        SCOPED_TRACE(i);
        const std::int64_t level = Level(stat);
        const double value = Table().GetValue(stat, level);
        // These two values keep two decimals, so 1.5 reads "1.50"; the other four go through the
        // currency format.
        const bool twoDecimals = stat == eStatusType::AttackSpeed || stat == eStatusType::CriticalProbability;
        EXPECT_EQ(driver.Text(Row(stat, "Text_Level")), "Lv " + std::to_string(level));
        EXPECT_EQ(driver.Text(Row(stat, "Text_Explanation")),
                  twoDecimals ? fmt::format("{:.2f}", value) : DigitExtension::ToCurrencyString(value));
        EXPECT_EQ(driver.Text(Row(stat, "Button/Text_Gold")),
                  DigitExtension::ToCurrencyString(Table().GetGold(stat, level)));
    }
    EXPECT_EQ(driver.Text(Row(eStatusType::HP, "Text_Level")), "Lv 7");
}

TEST_F(UStatusUITest, ARowAtItsMaximumShowsMaxAndSitsAtTheBottom)
{
    const std::int64_t max = MaxLevel(eStatusType::AttackDamage);
    Save().SetAttackDamage(max);
    OpenStatus();
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Text_Level")), "MAX");
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "MaxLevelButton")),
              LocalizingManager::GetLocalizing(247));
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Text_Explanation")),
              DigitExtension::ToCurrencyString(Table().GetValue(eStatusType::AttackDamage, max)));
    EXPECT_FALSE(driver.Find(Button(eStatusType::AttackDamage))->activeSelf());
    const engine::Transform& row = driver.Find(Row(eStatusType::AttackDamage))->transform();
    EXPECT_EQ(row.GetSiblingIndex(), row.parent()->childCount() - 1);
    // Screen y grows upwards, so the smaller y is the lower row. This checks the actual layout,
    // which the sibling index alone does not prove.
    EXPECT_LT(driver.ScreenRect(Row(eStatusType::AttackDamage)).y,
              driver.ScreenRect(Row(eStatusType::TripleShot)).y)
        << "laid out below the last row";
    // The row has moved to the end of its siblings, so a lookup by child position would now return
    // a different row.
    EXPECT_EQ(Status().GetStatusButtonElement(eStatusType::AttackDamage), &Element(eStatusType::AttackDamage))
        << "still found by its stat";
}

// DoubleShot waits for AttackSpeed's maximum: a cover, "Lv 0", no button, presses ignored; the
// frame on which AttackSpeed reaches it unlocks the row, with no new opening.
TEST_F(UStatusUITest, DoubleShotUnlocksOnTheFrameAttackSpeedReachesItsMaximum)
{
    // With plenty of gold, only the lock can be what stops the purchase below.
    Rich();
    // One level short, so that a single tap reaches the maximum and triggers the unlock.
    Save().SetAttackSpeed(MaxLevel(eStatusType::AttackSpeed) - 1);
    OpenStatus();
    // Brings the locked rows into view for the visibility check and the tap; the opposite scroll
    // further down returns to the AttackSpeed button.
    driver.Scroll(driver.Center(Screen(std::string(UStatusUI::kScrollPath))), {0, -20});
    EXPECT_TRUE(driver.IsVisible(Row(eStatusType::DoubleShot, "BlockBG")));
    EXPECT_EQ(driver.Text(Row(eStatusType::DoubleShot, "BlockBG/Text")),
              LocalizingManager::GetLocalizing(1148));
    EXPECT_EQ(driver.Text(Row(eStatusType::DoubleShot, "Text_Level")), "Lv 0");
    EXPECT_FALSE(driver.Find(Button(eStatusType::DoubleShot))->activeSelf());
    EXPECT_EQ(driver.Text(Row(eStatusType::TripleShot, "BlockBG/Text")),
              LocalizingManager::GetLocalizing(1149));
    const double gold = Save().Gold();
    // The click does land on the cover, yet it must cause neither a purchase nor a refusal sound.
    ASSERT_TRUE(driver.Click(Row(eStatusType::DoubleShot, "BlockBG")));
    EXPECT_EQ(Save().Gold(), gold);
    EXPECT_TRUE(sounds.played.empty()) << "a locked row takes no press";

    driver.Scroll(driver.Center(Screen(std::string(UStatusUI::kScrollPath))), {0, 20});
    ASSERT_TRUE(driver.Click(Button(eStatusType::AttackSpeed)));
    EXPECT_EQ(Level(eStatusType::AttackSpeed), MaxLevel(eStatusType::AttackSpeed));
    // No frame is advanced between the tap and this check, so the unlock has to come with the
    // purchase itself and not on a later update.
    EXPECT_FALSE(Element(eStatusType::DoubleShot).IsBlock()) << "on the release's own frame";
    EXPECT_FALSE(driver.Find(Row(eStatusType::DoubleShot, "BlockBG"))->activeSelf());
    EXPECT_TRUE(driver.Find(Button(eStatusType::DoubleShot))->activeSelf());
    EXPECT_EQ(driver.Text(Row(eStatusType::DoubleShot, "Text_Level")),
              "Lv " + std::to_string(Level(eStatusType::DoubleShot)));
    EXPECT_TRUE(Element(eStatusType::TripleShot).IsBlock()) << "TripleShot waits for DoubleShot";
}

TEST_F(UStatusUITest, AHeldRowHoldsTheListStillAndClosingTheScreenEndsTheHold)
{
    Rich();
    OpenStatus();
    int powerChanges = 0;
    const engine::Connection power =
        Player::ChangeCombatPowerEvent().Connect([&](double, double) { ++powerChanges; });
    ASSERT_TRUE(driver.Press(Button(eStatusType::AttackDamage)));
    EXPECT_FALSE(List().enabled()) << "the list takes no drag under the finger";
    // Together with the press this makes 61 frames, just over a second: past the half second at
    // which a hold starts to buy, with a step on every third frame after it.
    Frames(60);
    ASSERT_GT(Level(eStatusType::AttackDamage), 1);
    EXPECT_EQ(powerChanges, 0) << "the power waits for the end of the hold";
    // Closes the screen with the finger still down. The hold has to end here as it would on a
    // release: the list takes drags again and the held-back power change is raised once.
    driver.BackKey();
    EXPECT_FALSE(Element(eStatusType::AttackDamage).IsDown());
    EXPECT_TRUE(List().enabled());
    EXPECT_EQ(powerChanges, 1);
    const std::int64_t level = Level(eStatusType::AttackDamage);
    // Time enough for ten more steps had the hold survived; neither these frames nor the late
    // release may add a level.
    Frames(30);
    driver.Release();
    EXPECT_EQ(Level(eStatusType::AttackDamage), level) << "the hold is over";
}

// While the first quests ask for a stat, the quest's hand points at that row and the list
// scrolls to it.
TEST_F(UStatusUITest, TheQuestHandPointsAtTheQuestsRowAndScrollsToIt)
{
    Save().SetQuestOrder(3); // HP
    OpenStatus();
    UIManager::Instance().OnAttentionQuestGuide().Raise(eQuestType::HP, false);
    Frames(2);
    // The path finds the hand only as a child of the HP row's button, so a hand placed at another
    // row would not pass.
    EXPECT_NE(driver.Find(Row(eStatusType::HP, "Button/Hand")), nullptr) << "the hand sits at the HP row";
    // The scrollbar and the list must agree; the list's own position is allowed a small rounding
    // difference.
    EXPECT_FLOAT_EQ(List().verticalScrollbar()->value(), 0.75f);
    EXPECT_NEAR(List().verticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_TRUE(driver.CanClick(Button(eStatusType::HP))) << "the hand does not cover the button";
}

TEST_F(UStatusUITest, TheTextsFollowTheLanguage)
{
    OpenStatus();
    EXPECT_EQ(driver.Text(Screen(std::string(UStatusUI::kTitlePath))), "Upgrade");
    ASSERT_TRUE(driver.Click(Screen("Panel/Btn_Exit")));
    // Lets the slide out finish, which takes eight frames, so the next OpenStatus is a real
    // reopening. The test covers texts drawn on opening, not a language change while the screen is
    // shown.
    Frames(10);
    language = eLanguage::Korean;
    OpenStatus();
    EXPECT_EQ(driver.Text(Screen(std::string(UStatusUI::kTitlePath))), LocalizingManager::GetLocalizing(16));
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Text_Name")), "공격력");
    EXPECT_EQ(driver.Text(Row(eStatusType::AttackDamage, "Button/Text_Upgrade")), "강화");
}

TEST_F(UStatusUITest, EachStatHasItsRowAndOtherTypesNone)
{
    // The rows belong to the stat values from 0 to kRowCount - 1, so reordering the enum or adding
    // a value among them changes which stats need a row.
    for (int i = 0; i < UStatusUI::kRowCount; ++i)
    {
        const auto stat = static_cast<eStatusType>(i);
        ASSERT_NE(Status().GetStatusButtonElement(stat), nullptr) << i;
        EXPECT_EQ(Status().GetStatusButtonElement(stat)->StatusType(), stat);
        // Compares addresses, which ties the element found by stat to the very object at that
        // row's path.
        EXPECT_EQ(&Status().GetStatusButtonElement(stat)->gameObject(), driver.Find(Row(stat)));
    }
    // A stat without a row gives null, so callers that pass an arbitrary stat have to check the
    // result.
    EXPECT_EQ(Status().GetStatusButtonElement(eStatusType::MoveSpeed), nullptr);
}

} // namespace
