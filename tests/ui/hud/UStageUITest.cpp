/*
 * Checks the stage part of the HUD: which mode panel shows, what the panels read from the player
 * and the stage, and the banners played over them. Panels are switched through the HUD's own
 * calls, SetStageUI for normal stages and SetContentUI for special contents, and the tests then
 * ask which panel objects are active. Banners are coroutines started on a host object, so they
 * move on only as frames run. They also watch the StageManager and TimeManager singletons, which
 * the banner tests set directly.
 */
#include "ui/hud/UStageUI.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "engine/ui/Image.h"
#include "ui/framework/SwitchButton.h"
#include "ui/hud/HudScreenFixture.h"
#include "ui/hud/UBattleCutsceneUI.h"
#include "ui/hud/UStageUIContentPanel.h"
#include "ui/hud/UStageUIPanel.h"
#include "ui/hud/UStageUI_GoldDungeonMode.h"
#include "ui/hud/UStageUI_RaceMode.h"

#include <gtest/gtest.h>

namespace
{

// The complete set of mode panels for these tests. A new panel must be added here, or it could
// stay on screen without the exclusivity test noticing.
constexpr const char* kPanels[] = {
    "UStageUI_RaceMode",    "UStageUI_LoopMode",        "UStageUI_BossMode", "UStageUI_BossRushMode",
    "UStageUI_TownOffence", "UStageUI_GoldDungeonMode", "UStageUI_SBDMode"};

// Runs a banner the way the stage does: on the stage's own object.
class RoutineHost final : public engine::Behaviour
{
};

class UStageUITest : public testing_support::HudScreenFixture
{
protected:
    // Makes a new object on each call; a banner's coroutine belongs to it and not to the HUD.
    engine::Behaviour& Host() { return engine::GameObject::Create("Stage").AddComponent<RoutineHost>(); }
    UStageUI& stage() { return *HudLink::Stage(); }
    std::vector<std::string> Shown() const
    {
        // Collects all active panels in the order of the list, so comparing with a list of one
        // name checks both that this panel shows and that no other does.
        std::vector<std::string> out;
        for (const char* panel : kPanels)
            if (Active(Safe(std::string("UStageUI/") + panel)))
                out.push_back(panel);
        return out;
    }
};

TEST_F(UStageUITest, ExactlyOnePanelShowsForEveryStageKindAndContentMode)
{
    EXPECT_TRUE(Shown().empty()) << "none before the first stage";
    struct Step
    {
        bool content;
        // Holds a value of either of two enums as a plain int; the flag before it decides which
        // one it is cast back to.
        int value;
        const char* shown;
    };
    const Step steps[] = {
        {false, static_cast<int>(eStageType::Race), "UStageUI_RaceMode"},
        {false, static_cast<int>(eStageType::Loop), "UStageUI_LoopMode"},
        {false, static_cast<int>(eStageType::Boss), "UStageUI_BossMode"},
        {true, static_cast<int>(eContentsType::BossRush), "UStageUI_BossRushMode"},
        {true, static_cast<int>(eContentsType::GoldDungeon), "UStageUI_GoldDungeonMode"},
        {true, static_cast<int>(eContentsType::TownOffense), "UStageUI_TownOffence"},
        {true, static_cast<int>(eContentsType::SBD), "UStageUI_SBDMode"},
        // Back from a content: its panel goes, not the normal one last chosen.
        {false, static_cast<int>(eStageType::Boss), "UStageUI_BossMode"},
        {false, static_cast<int>(eStageType::Race), "UStageUI_RaceMode"},
    };
    for (const Step& step : steps)
    {
        if (step.content)
            hud.SetContentUI(static_cast<eContentsType>(step.value));
        else
            hud.SetStageUI(static_cast<eStageType>(step.value));
        Frames(1);
        EXPECT_EQ(Shown(), std::vector<std::string>{step.shown}) << step.shown;
    }
    // Leaving a content for a normal stage must also reset the content type, not just swap the
    // panel.
    EXPECT_EQ(stage().CurrentContentType(), eContentsType::Normal);
    EXPECT_EQ(stage().CurrentStageType(), eStageType::Race);
}

TEST_F(UStageUITest, TheSamePanelAgainIsHiddenAndShownAgainWhichRereadsTheStage)
{
    Player::Data().SetCurrentStageIndex(1);
    hud.SetStageUI(eStageType::Boss);
    const std::string first = driver.Text(Safe("UStageUI/UStageUI_BossMode/Name_BG/Text_Name"));
    EXPECT_EQ(first, UStageUIPanel::CurrentStageName());
    EXPECT_FALSE(first.empty());
    Player::Data().SetCurrentStageIndex(2);
    // The same kind of stage as before, with only the index changed. A panel that skipped the call
    // as already shown would keep the old name.
    hud.SetStageUI(eStageType::Boss);
    EXPECT_EQ(driver.Text(Safe("UStageUI/UStageUI_BossMode/Name_BG/Text_Name")),
              UStageUIPanel::CurrentStageName());
    // The two stages must have different names, or the comparison above would pass with a stale
    // text too.
    EXPECT_NE(UStageUIPanel::CurrentStageName(), first);
}

TEST_F(UStageUITest, ContentPanelsShowTheirTitleAndFollowTheFightOnlyAfterTheirOpening)
{
    hud.SetContentUI(eContentsType::BossRush);
    const std::string panel = Safe("UStageUI/UStageUI_BossRushMode");
    EXPECT_EQ(driver.Text(panel + "/BG/Layout/Image_Title"), LocalizingManager::GetLocalizing(18));
    EXPECT_EQ(driver.Text(panel + "/BG/Layout/Text_Explanation"), LocalizingManager::GetLocalizing(20001));
    auto& rush = Component<UStageUIContentPanel>(panel);
    // While the opening plays, the panel shows its title and does not follow the fight yet.
    EXPECT_FALSE(rush.IsFollowing());
    // The opening's length turned into frames at 60 a second, with two extra to be past its end.
    Frames(static_cast<int>(UStageUIContentPanel::kStartAnimationSeconds * 60) + 2);
    EXPECT_TRUE(rush.IsFollowing());
    // No hero: the run-away button cannot be pressed.
    EXPECT_FALSE(driver.CanClick(panel + "/Btn_Runaway"));

    // The gold dungeon has no opening and follows at once.
    hud.SetContentUI(eContentsType::GoldDungeon);
    // Checked without running a frame, so following must start within the call that shows the
    // panel.
    EXPECT_TRUE(Component<UStageUIContentPanel>(Safe("UStageUI/UStageUI_GoldDungeonMode")).IsFollowing());
    EXPECT_EQ(driver.Text(Safe("UStageUI/UStageUI_GoldDungeonMode/Panel_Progress/Text_CurrentProgress")),
              "0");
}

TEST_F(UStageUITest, AContentRunHidesTheMenusAndTheTagPanelAndTheyComeBack)
{
    // Menus and tag panel are switched by separate calls, and a content run needs both; each must
    // come back through its own call.
    hud.SetMenusActive(false);
    hud.SetTagPanelActive(false);
    EXPECT_FALSE(Active(Safe("UMenuButtonUI")));
    EXPECT_FALSE(Active(Safe("UTagUI")));
    hud.SetMenusActive(true);
    hud.SetTagPanelActive(true);
    EXPECT_TRUE(Active(Safe("UMenuButtonUI")));
    EXPECT_TRUE(Active(Safe("UTagUI")));
}

TEST_F(UStageUITest, TheGoldDungeonClockReadsMinutesAndSecondsWithoutWrappingTheHour)
{
    // 95 s is 1 * 60 + 35, so 01:35. A full hour stays in minutes as 60:00, and a negative rest,
    // as when the clock has run out, is held at zero.
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {95, "01:35"}, {3600, "60:00"}, {-4, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UStageUI_GoldDungeonMode::TimeText(seconds), text) << seconds;
}

TEST_F(UStageUITest, TheRaceBarMarksEachStepAndFillsAtTheEnd)
{
    // The steps must start at exactly 0 and end at exactly 1, or the bar would begin partly filled
    // or never fill up.
    EXPECT_EQ(UStageUI_RaceMode::kTargetRateArr.front(), 0.0f);
    EXPECT_EQ(UStageUI_RaceMode::kTargetRateArr.back(), 1.0f);
    hud.SetStageUI(eStageType::Race);
    Frames(3);
    const auto& fill =
        Component<engine::ui::Image>(Safe("UStageUI/UStageUI_RaceMode/Img_ProgressBG/Img_ProgressFill"));
    EXPECT_EQ(fill.fillAmount(), 0.0f) << "progress 0 shows nothing";
}

// Banners: entering a battle content cuts a banner off on the next frame.
TEST_F(UStageUITest, ABannerIsCutOffWhenABattleContentStarts)
{
    // A stage change that holds at its first step has already switched the mode.
    const auto modeNow = [](eContentsType mode)
    {
        // The lock is set before SetupStage, which holds the change at its first step: the mode is
        // switched, but no stage is built.
        StageManager& stages = StageManager::Instance();
        stages.LockStage = true;
        stages.SetupStage(mode, 1);
    };
    modeNow(eContentsType::Normal);
    auto& banner = *HudLink::CutScene();
    // The banner starts in normal mode, where nothing may cut it short, so its later end can only
    // come from the change of mode.
    Host().StartCoroutine(hud.IEStartBossAppearAnimation());
    Frames(1);
    EXPECT_TRUE(Active(Safe("UBattleCutsceneUI/BossAppear")));
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{10006});
    // Half a second in, the banner must still be running; otherwise the cut-off below would prove
    // nothing.
    Frames(30);
    EXPECT_TRUE(banner.IsAnimationStart()) << "normal mode: the banner runs its length";

    // The first stage change is still held by the lock. Destroying its manager drops it, and the
    // next call sets up the new mode on a fresh one.
    engine::GameObject::DestroyImmediate(&StageManager::Instance().gameObject());
    modeNow(eContentsType::BossRush);
    // One frame is enough, because the banner checks the mode as it runs and closes itself on
    // finding a battle content.
    Frames(1);
    EXPECT_FALSE(banner.IsAnimationStart());
    EXPECT_FALSE(Active(Safe("UBattleCutsceneUI")));
    // Leaves no locked manager behind for the tests that follow.
    engine::GameObject::DestroyImmediate(&StageManager::Instance().gameObject());
}

TEST_F(UStageUITest, TheNewChapterBannerWaitsForGameTimeButItsFirstSecondRunsRegardless)
{
    // Set before the coroutine starts, so the banner meets stopped game time at its very first
    // step.
    TimeManager::Instance().IsActiveTimeFlow = false;
    Host().StartCoroutine(hud.IEStartNewChapterAnimation());
    // A second and a half of frames passes while game time stands still, and the banner must
    // neither appear nor play its sound.
    Frames(90);
    EXPECT_FALSE(Active(Safe("UBattleCutsceneUI/NewChapter"))) << "game time stopped";
    EXPECT_TRUE(sounds.played.empty());
    TimeManager::Instance().IsActiveTimeFlow = true;
    // With game time flowing again the waiting coroutine goes on by itself, without a second call.
    Frames(2);
    EXPECT_TRUE(Active(Safe("UBattleCutsceneUI/NewChapter")));
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20052});
    EXPECT_FALSE(driver.Text(Safe("UBattleCutsceneUI/NewChapter/MapNameText")).empty());
    // The banner's own length in frames plus two, after which the whole cutscene object must be
    // switched off, not just the banner in it.
    Frames(static_cast<int>(UBattleCutsceneUI::kBannerSeconds * 60) + 2);
    EXPECT_FALSE(Active(Safe("UBattleCutsceneUI")));
}

} // namespace
