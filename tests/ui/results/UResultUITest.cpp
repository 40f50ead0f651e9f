/*
 * Tests the overlay's own rules, whatever the panel: which panel is current, when overlay and
 * panel show and hide, and when a close callback runs. Tests open results through the View calls,
 * take the overlay away by button, back key, code or another result, and then check callbacks,
 * flags and visibility. Results that must not open at once, or at all, are covered too.
 */
#include "ui/results/UResultUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/results/ResultFixture.h"
#include "ui/results/UResultPanel.h"

#include <gtest/gtest.h>

namespace
{

using Sub = UResultUI::eSubUI;

class UResultUITest : public testing_support::ResultFixture
{
};

TEST_F(UResultUITest, SeventeenPanelsAreBoundUnderTheirChildNames)
{
    UResultUI& overlay = Result();
    for (int i = 0; i < UResultUI::kPanelCount; ++i)
    {
        const auto value = static_cast<Sub>(i);
        UResultPanel* panel = overlay.Panel(value);
        ASSERT_NE(panel, nullptr) << UResultUI::ChildName(value);
        EXPECT_EQ(panel->gameObject().name(), UResultUI::ChildName(value));
        // Panels must be direct children of the overlay; one nested deeper fails here.
        EXPECT_EQ(&panel->transform().parent()->gameObject(), &overlay.gameObject());
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
    EXPECT_EQ(overlay.CurrentMenu(), Sub::SummonBox);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(UResultUITest, AnEntryPointShowsItsPanelAndItsExitClosesBoth)
{
    bool closed = false;
    Result().ViewTraitResult([&closed] { closed = true; });
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Result().CurrentMenu(), Sub::Trait);
    EXPECT_EQ(driver.Text(Panel("TraitResult/Btn_Change")), LocalizingManager::GetLocalizing(1128));
    ASSERT_TRUE(driver.Click(Panel("TraitResult/Btn_Change")));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Result().Panel(Sub::Trait)->gameObject().activeSelf());
}

// Every way the overlay goes away closes the panel through its own close, exactly once.
TEST_F(UResultUITest, EveryHideClosesTheCurrentPanelOnce)
{
    struct Way
    {
        const char* name;
        std::function<void()> hide;
    };
    // The back key gets one frame to take effect, and the comma operator fits both calls into one
    // statement. The last way does not hide the overlay: it puts another panel in the place of the
    // relic one.
    const Way ways[] = {
        {"back key", [this] { driver.BackKey(), Frames(1); }},
        {"overlay disable", [this] { Result().Disable(); }},
        {"popups closed", [] { UIManager::Instance().ClosePopup(); }},
        {"another panel", [this] { Result().ViewResearchResult(1, 2); }},
    };
    for (const Way& way : ways)
    {
        int closes = 0;
        Result().ViewRelicResult(7, [&closes] { ++closes; });
        ASSERT_TRUE(OverlayShown()) << way.name;
        way.hide();
        EXPECT_EQ(closes, 1) << way.name;
        EXPECT_FALSE(Result().Panel(Sub::Relic)->gameObject().activeSelf()) << way.name;
        // After "another panel" the research result is still up, so this call hides that one and
        // clears the way for the next pass. In the other cases nothing is left to close, and the
        // count must stay at 1 either way.
        Result().Disable();
        EXPECT_EQ(closes, 1) << way.name << ": a second hide runs nothing";
    }
}

TEST_F(UResultUITest, BusyFlagsClearWithAnyHide)
{
    Result().ViewPlunderQuestResult(eAssetType::Gem, 10);
    EXPECT_TRUE(Result().IsPlunderLayerEnabled());
    // The panel's exit button is not used, so the flag has to be cleared by the hiding itself and
    // not just by a click.
    driver.BackKey();
    Frames(1);
    EXPECT_FALSE(Result().IsPlunderLayerEnabled());

    Result().ViewRewardBoxResult(eAssetType::Gem, {{eSummonType::Skill, 1, 1}});
    EXPECT_TRUE(Result().IsRewardBoxLayerEnabled());
    Result().Disable();
    EXPECT_FALSE(Result().IsRewardBoxLayerEnabled());
}

TEST_F(UResultUITest, ASecondResultOnTheCurrentPanelDoesNotCloseIt)
{
    // Both callbacks raise the same counter, so 0 means that neither the replaced result nor the
    // new one was closed.
    int closes = 0;
    Result().ViewIdleRewardResult({}, [&closes] { ++closes; });
    Result().ViewIdleRewardResult({}, [&closes] { ++closes; });
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(UResultUITest, EmptySummonAndUpgradeResultsOpenNothing)
{
    // An empty list must be turned away before anything is shown or heard; the empty sound list
    // below proves the second half.
    Result().ViewSummonResult(nullptr, eSummonType::Skill, {}, true);
    Result().ViewUpgradeResult(eSummonType::Skill, {});
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(UResultUITest, VictoryAndDefeatWaitWhileAScreenOfTheMainPanelIsOpen)
{
    // The store stays open to the end, so this covers the waiting and not what happens once the
    // screen closes.
    UIManager::Instance().Main()->SetSubUI(UMainUI::eSubUI::Store);
    bool ran = false;
    Result().ViewVictory();
    // The callback must wait with the result: running it now would carry on as if the defeat had
    // been shown.
    Result().ViewDefeat([&ran] { ran = true; });
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(ran);
}

} // namespace
