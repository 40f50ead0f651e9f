/*
 * Builds a small screen by hand, with a fade image and a tooltip side by side, and checks how the
 * tooltip opens, sizes itself and closes. Each test calls Build with its own type and flags, then
 * EnableTooltip, and reads the result back from the scene. Tooltip and fade start inactive, so
 * whichever of them is active afterwards was switched on by the opening. The second test also
 * calls the static SizeFor with made-up text sizes, which checks the arithmetic apart from the
 * measuring of text.
 */
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/HudScreenFixture.h"
#include "ui/hud/UTooltipSingleInstanceWithTitle.h"

#include <gtest/gtest.h>

namespace
{

class UTooltipSingleInstanceTest : public testing_support::HudScreenFixture
{
protected:
    // A screen with a fade and a titled tooltip, built as a screen template would lay it out.
    UTooltipSingleInstanceWithTitle& Build(eTooltipType type, bool fade, bool button)
    {
        using engine::GameObject;
        GameObject& screen = GameObject::Create("Screen", UIManager::Instance().Root(), true);
        HudRect::Of(screen).SetAnchorMin({0, 0});
        HudRect::Of(screen).SetAnchorMax({1, 1});
        HudRect::Of(screen).SetSizeDelta({0, 0});
        GameObject::Create("FadeBG", &screen.transform(), true).AddComponent<engine::ui::Image>();
        GameObject& tip = GameObject::Create("Tip", &screen.transform(), true);
        GameObject& flag = GameObject::Create("Flag", &tip.transform(), true);
        GameObject::Create("TitleTxt", &flag.transform(), true).AddComponent<engine::ui::Label>();
        GameObject::Create("DescriptionTxt", &tip.transform(), true).AddComponent<engine::ui::Label>();
        GameObject& ok = GameObject::Create("Btn_OK", &tip.transform(), true);
        HudRect::Of(ok).SetSizeDelta({200, 200});
        ok.AddComponent<engine::ui::Image>();
        ok.AddComponent<engine::ui::Button>();
        // The children exist before the component is added and initialized, so a lookup by name at
        // either step can find them.
        auto& tooltip = tip.AddComponent<UTooltipSingleInstanceWithTitle>();
        tooltip.Initialize({type, 18, 20001, fade, button, {}, nullptr});
        tip.SetActive(false);
        screen.transform().Find("FadeBG")->gameObject().SetActive(false);
        return tooltip;
    }
};

TEST_F(UTooltipSingleInstanceTest, ANotificationDarkensTheScreenAndClosesWithItsButtonOnce)
{
    auto& tooltip = Build(eTooltipType::Notification, true, true);
    tooltip.EnableTooltip();
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{10009});
    EXPECT_TRUE(Active(Safe("Screen/FadeBG")));
    EXPECT_EQ(HudRect::Of(tooltip).sizeDelta(), (engine::Vector2{940, 680})) << "with the button";
    EXPECT_EQ(driver.Text(Safe("Screen/Tip/Flag/TitleTxt")), LocalizingManager::GetLocalizing(18));
    // Cleared so that the next comparison sees only the sound of the click.
    sounds.played.clear();
    ASSERT_TRUE(driver.Click(Safe("Screen/Tip/Btn_OK")));
    EXPECT_EQ(sounds.played, std::vector<std::int32_t>{20002});
    EXPECT_FALSE(Active(Safe("Screen/Tip")));
    EXPECT_FALSE(Active(Safe("Screen/FadeBG")));
    // The click has already closed the tooltip, so this second close must change nothing: the list
    // keeps its one sound.
    tooltip.DisabeTooltip();
    EXPECT_EQ(sounds.played.size(), 1u) << "a hidden tooltip closes silently";
}

TEST_F(UTooltipSingleInstanceTest, TheTitledTooltipFitsItsTextsByItsLayout)
{
    auto& tooltip = Build(eTooltipType::DescriptionUpward, false, false);
    tooltip.EnableTooltip();
    EXPECT_FALSE(Active(Safe("Screen/Tip/Btn_OK"))) << "no button asked for";
    auto& description = Component<engine::ui::Label>(Safe("Screen/Tip/DescriptionTxt"));
    auto& title = Component<engine::ui::Label>(Safe("Screen/Tip/Flag/TitleTxt"));
    // Both heights are measured from the live labels, so the check holds whatever text the keys
    // give.
    const float height =
        description.GetPreferredValues(description.text()).y + title.GetPreferredValues(title.text()).y;
    EXPECT_EQ(HudRect::Of(tooltip).sizeDelta(), (engine::Vector2{450, height + 200}));
    const engine::Vector2 wide{300, 50}, narrow{100, 40};
    // The title (300) is wider than the description (100), so the width is 300 + 20 + 215 = 535.
    // Both heights are stacked: 40 + 50 + 220 = 310.
    EXPECT_EQ(
        UTooltipSingleInstanceWithTitle::SizeFor(eTooltipType::ImageDescriptionLeftTop, narrow, wide, false),
        (engine::Vector2{320 + 215, 90 + 220}))
        << "a title at least as wide sets the width, plus 20";
    // With the sizes swapped the description sets the width and the extra 20 falls away: 300 + 215
    // = 515. The button adds 80 to the height, which gives 390.
    EXPECT_EQ(
        UTooltipSingleInstanceWithTitle::SizeFor(eTooltipType::ImageDescriptionLeftTop, wide, narrow, true),
        (engine::Vector2{300 + 215, 90 + 220 + 80}));
}

} // namespace
