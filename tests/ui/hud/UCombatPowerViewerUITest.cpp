#include "ui/hud/UCombatPowerViewerUI.h"

#include "core/DigitExtension.h"
#include "engine/render/CanvasDrawSource.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/HudScreenFixture.h"
#include "ui/results/UResultUI.h"

#include <gtest/gtest.h>

namespace
{

class UCombatPowerViewerUITest : public testing_support::HudScreenFixture
{
protected:
    static constexpr const char* kToast = "UCombatPowerViewr";
    std::string Delta() const { return driver.Text(Safe(kToast) + "/Img_Layout/Text_Delta"); }
    std::string Power() const { return driver.Text(Safe(kToast) + "/Img_Layout/Text_CombatPower"); }
    engine::Color DeltaColour()
    {
        return Component<engine::ui::Label>(Safe(kToast) + "/Img_Layout/Text_Delta").color();
    }
};

TEST_F(UCombatPowerViewerUITest, ARiseAndAFallShowTheValueAndTheDifferenceWithTheirArrowAndColour)
{
    // A fall as the very first change also shows the down arrow.
    Player::ChangeCombatPowerEvent().Raise(5000.0, 4000.0);
    EXPECT_TRUE(Active(Safe(kToast)));
    EXPECT_EQ(Power(), DigitExtension::ToCurrencyString(4000.0));
    EXPECT_EQ(Delta(), std::string(UCombatPowerViewerUI::kDown) + DigitExtension::ToCurrencyString(1000.0));
    Frames(13);
    EXPECT_EQ(DeltaColour(), (engine::Color{1, 0, 0, 1}));

    // Two changes within half a second: the toast restarts and shows only the second.
    Player::ChangeCombatPowerEvent().Raise(4000.0, 4250.0);
    EXPECT_EQ(Delta(), std::string(UCombatPowerViewerUI::kUp) + DigitExtension::ToCurrencyString(250.0));
    EXPECT_LT(DeltaColour().a, 0.1f) << "restarted from transparent";
    Frames(13);
    const engine::Color rise = DeltaColour();
    EXPECT_NEAR(rise.r, 0.3019f, 1e-3f);
    EXPECT_NEAR(rise.g, 0.7882f, 1e-3f);
    Frames(60);
    EXPECT_FALSE(Active(Safe(kToast))) << "gone after about 1.15 s";

    Player::ChangeCombatPowerEvent().Raise(4250.0, 4250.0);
    EXPECT_FALSE(Active(Safe(kToast))) << "no change, no toast";
}

// While the toast fades in and out its texts keep their colours and only grow or lose opacity, so
// a half-shown toast reads light over the stage's name, never dark.
TEST_F(UCombatPowerViewerUITest, AFadingToastKeepsItsColoursAndChangesOnlyItsOpacity)
{
    Player::ChangeCombatPowerEvent().Raise(4000.0, 4250.0);
    const engine::Color rise = [this]
    {
        Frames(13);
        return DeltaColour();
    }();
    Player::ChangeCombatPowerEvent().Raise(4250.0, 4500.0);
    for (int frame = 1; frame <= 70; ++frame)
    {
        Frames(1);
        if (!Active(Safe(kToast)))
            break;
        const engine::Color power =
            Component<engine::ui::Label>(Safe(kToast) + "/Img_Layout/Text_CombatPower").color();
        const engine::Color delta = DeltaColour();
        EXPECT_EQ(power.r, 1.0f) << "frame " << frame;
        EXPECT_EQ(power.g, 1.0f) << "frame " << frame;
        EXPECT_NEAR(delta.r, rise.r, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(delta.g, rise.g, 1e-4f) << "frame " << frame;
        // As drawn: the texts' dark outlines fade with them.
        engine::render::FrameDrawer drawer(std::make_unique<engine::render::NullRenderBackend>());
        engine::render::CanvasDrawSource canvases;
        drawer.AddSource(canvases);
        const engine::render::DrawList& list = drawer.Build(540, 960, 0, 0);
        for (const auto& item : list.items())
        {
            if (item.text && list.text(item).text == Power())
            {
                EXPECT_LE(list.text(item).outlineColor.a, list.text(item).color.a) << "frame " << frame;
            }
        }
        drawer.RemoveSource(canvases);
    }
}

// A result over the battle covers the toast with its dim as it covers the panels: the toast is
// drawn before the result's overlay.
TEST_F(UCombatPowerViewerUITest, AResultCoversTheToast)
{
    auto& result = *dynamic_cast<UResultUI*>(UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::Result));
    result.ViewRelicResult(2, {});
    Player::ChangeCombatPowerEvent().Raise(4000.0, 4250.0);
    Frames(13);
    engine::render::FrameDrawer drawer(std::make_unique<engine::render::NullRenderBackend>());
    engine::render::CanvasDrawSource canvases;
    drawer.AddSource(canvases);
    const engine::render::DrawList& list = drawer.Build(540, 960, 0, 0);
    const std::string relic = driver.Text(Safe("UResultUI/RelicResult/AfterLayout/FadeRect/Text_Name"));
    int toastAt = -1, resultAt = -1;
    for (std::size_t i = 0; i < list.items().size(); ++i)
    {
        const auto& item = list.items()[i];
        if (item.text && list.text(item).text == Power())
            toastAt = static_cast<int>(i);
        if (item.text && list.text(item).text == relic)
            resultAt = static_cast<int>(i);
    }
    drawer.RemoveSource(canvases);
    ASSERT_GE(toastAt, 0) << "the toast is drawn";
    ASSERT_GE(resultAt, 0) << "the result is drawn";
    EXPECT_LT(toastAt, resultAt);
}

// The toast shows the change the player can read: the difference of the two shown values, and no
// toast for a change the shown value does not show.
TEST_F(UCombatPowerViewerUITest, TheDifferenceIsThatOfTheShownValues)
{
    struct Case
    {
        double before, now;
        const char* power;
        const char* delta; // nullptr: no toast
    };
    const Case cases[] = {
        {10.46, 12.54, "12.5", "\u25B22.0"}, {10.5, 10.8, "10.8", "\u25B20.3"},
        {12.5, 10.5, "10.5", "\u25BC2.0"},   {10.51, 10.54, nullptr, nullptr},
        {0.2, 0.6, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.before);
        Frames(120);
        ASSERT_FALSE(Active(Safe(kToast)));
        Player::ChangeCombatPowerEvent().Raise(c.before, c.now);
        EXPECT_EQ(Active(Safe(kToast)), c.delta != nullptr);
        if (c.delta == nullptr)
            continue;
        EXPECT_EQ(Power(), c.power);
        EXPECT_EQ(Delta(), c.delta);
    }
}

} // namespace
