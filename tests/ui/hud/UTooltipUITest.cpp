/*
 * Drives the HUD's shared tooltip through its public calls and checks which layout opens, how
 * large it gets and what closes it. The tests place an icon at a chosen point with Anchor, pass it
 * to one of the Enable calls and read the outcome from EnabledTooltipType, IsEnabled and the
 * scene's objects. The same tooltip serves every call within a test, so its state carries over and
 * most cases close it before the next one opens. Points are chosen for a screen of 540 by 960,
 * whose middle lines lie at x 270 and y 480.
 */
#include "ui/hud/UTooltipUI.h"

#include "core/ClientConst.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/HudScreenFixture.h"
#include "ui/hud/TooltipRedrawInvoker.h"
#include "ui/hud/UTooltipElementsUI.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

namespace
{

class UTooltipUITest : public testing_support::HudScreenFixture
{
protected:
    // Relies on the fixture having linked the tooltip before the test body runs, since the pointer
    // is dereferenced directly.
    UTooltipUI& tooltip() { return *HudLink::Tooltip(); }
    // An icon somewhere on the screen to explain, at a point in pixels.
    engine::RectTransform& Anchor(engine::Vector2 screen)
    {
        auto& rect = HudRect::Of(engine::GameObject::Create("Icon", UIManager::Instance().Root(), true));
        // With both anchors in one corner the size delta is the icon's whole size and does not
        // depend on the parent's.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetPosition({screen.x, screen.y, 0});
        return rect;
    }
    // The layout rules resize the background, so that is the rect to measure.
    engine::Vector2 SizeOf(eTooltipType type) { return tooltip().Layout(type)->Background().sizeDelta(); }
    // Text keys for the Enable calls: kTitle goes in as the title, kLong as the description.
    static constexpr int kTitle = 18, kLong = 20001;
    // The returned names double as object names under UToolTipUI, so the tests build paths from
    // them. Only the four corner layouts belong here: another type would fall into the default and
    // give the path of the lower right one.
    static const char* LayoutName(eTooltipType type)
    {
        switch (type)
        {
        case eTooltipType::ImageDescriptionLeftTop:
            return "ImageDescriptionLeftTop";
        case eTooltipType::ImageDescriptionRightTop:
            return "ImageDescriptionRightTop";
        case eTooltipType::ImageDescriptionLeftBottom:
            return "ImageDescriptionLeftBottom";
        default:
            return "ImageDescriptionRightBottom";
        }
    }
};

TEST_F(UTooltipUITest, TheAnchorsQuadrantPicksTheLayoutThatOpensTowardTheMiddle)
{
    struct Case
    {
        engine::Vector2 at;
        eTooltipType layout;
    };
    // A layout is named after the corner its anchor lies in, with y growing upward: (50, 900) is
    // left of 270 and above 480, hence LeftTop. The last case sits exactly on both lines, so only
    // a point strictly beyond them may count as right or top.
    const Case cases[] = {
        {{50, 900}, eTooltipType::ImageDescriptionLeftTop},
        {{500, 900}, eTooltipType::ImageDescriptionRightTop},
        {{50, 50}, eTooltipType::ImageDescriptionLeftBottom},
        {{500, 50}, eTooltipType::ImageDescriptionRightBottom},
        {{270, 480}, eTooltipType::ImageDescriptionLeftBottom}}; // on the lines: left, bottom
    for (const Case& c : cases)
    {
        tooltip().EnableTooltip_AutoPos(kLong, false, false, Anchor(c.at), kTitle);
        EXPECT_EQ(tooltip().EnabledTooltipType(), c.layout) << c.at.x << "," << c.at.y;
        EXPECT_TRUE(tooltip().Layout(c.layout)->gameObject().activeSelf());
        // Closed here so that the next case starts from a closed tooltip and goes through a full
        // opening.
        tooltip().DisableTooltip();
    }
    // Lower right with a title but no sprite: the picture stays hidden.
    tooltip().EnableTooltip_AutoPos(kLong, false, false, Anchor({500, 50}), kTitle);
    EXPECT_FALSE(Active(Safe("UToolTipUI/ImageDescriptionRightBottom/TitleTxt/ItemImage")));
    EXPECT_TRUE(Active(Safe("UToolTipUI/ImageDescriptionRightBottom/TitleTxt")));
}

TEST_F(UTooltipUITest, LayoutsTakeTheirSizeByTheirRule)
{
    auto& anchor = Anchor({270, 480});
    tooltip().EnableTooltipWithTitle(eTooltipType::Notification, kTitle, kLong, true, true, anchor);
    EXPECT_EQ(SizeOf(eTooltipType::Notification), (engine::Vector2{940, 600})) << "whatever its texts";
    EXPECT_TRUE(Active(Safe("UToolTipUI/FadeBG")));
    tooltip().DisableTooltip();

    tooltip().EnableTooltipWithOutTitle(eTooltipType::DescriptionUpward, kLong, false, false, anchor);
    const engine::Vector2 upward = SizeOf(eTooltipType::DescriptionUpward);
    EXPECT_EQ(upward.x, 450.0f);
    auto& description =
        Component<engine::ui::Label>(Safe("UToolTipUI/DescriptionUpward/DescriptionBG/DescriptionTxt"));
    // The text is wrapped at 330, which is the fixed width of 450 less 120, and 140 is added to
    // the height it then needs. A text 100 high would give a box of 240.
    EXPECT_FLOAT_EQ(upward.y, description.GetPreferredValues(description.text(), 330.0f).y + 140.0f);
    EXPECT_EQ(tooltip().Layout(eTooltipType::DescriptionUpward)->DescriptionBackground().offsetMax(),
              (engine::Vector2{-60, -60}))
        << "no title";
    tooltip().DisableTooltip();

    // With the OK button the height grows by the button; the width fits the texts plus the gap.
    tooltip().EnableTooltipWithTitle(eTooltipType::ImageDescriptionLeftTop, kTitle, kLong, false, true,
                                     anchor);
    const auto* layout = tooltip().Layout(eTooltipType::ImageDescriptionLeftTop);
    // With a title the description's top inset is 140 instead of 60, which leaves 80 more above it
    // for the title.
    EXPECT_EQ(layout->DescriptionBackground().offsetMax(), (engine::Vector2{-60, -140}));
    auto& title = Component<engine::ui::Label>(Safe("UToolTipUI/ImageDescriptionLeftTop/TitleTxt"));
    // Measured without a width limit, so the title is not wrapped and reports its full length.
    const engine::Vector2 titleSize =
        title.GetPreferredValues(title.text(), engine::ui::Label::kUnlimited, 180.0f);
    const engine::Vector2 size = SizeOf(eTooltipType::ImageDescriptionLeftTop);
    // These are lower bounds because the description counts too: it may be the wider text, and its
    // own height comes on top of the title, the button and the 140.
    EXPECT_GE(size.x, titleSize.x + TooltipRedrawInvoker::GapBetweenTextAndRectEnd);
    EXPECT_GT(size.y, titleSize.y + TooltipRedrawInvoker::ButtonHeight + 140.0f);
    EXPECT_EQ(driver.Text(Safe("UToolTipUI/ImageDescriptionLeftTop/Btn_OK")),
              LocalizingManager::GetLocalizing(110));
}

// A slot's unlock tooltip opens at the slot, which may sit at any edge: in every language the box
// stays inside the safe area and its text inside the box.
TEST_F(UTooltipUITest, AnUnlockTooltipKeepsInsideTheSafeAreaAndItsTextInsideItsBox)
{
    // The whole screen stands in for the safe area.
    const engine::Rect screen{0, 0, 540, 960};
    // Each point lies 20 from a side edge, so a box opening toward that edge would cross it unless
    // it is moved back. The loops pair each point with all four layouts, also with those the
    // automatic choice would not pick there.
    const engine::Vector2 corners[] = {{20, 60}, {520, 60}, {20, 900}, {520, 900}};
    const eTooltipType layouts[] = {
        eTooltipType::ImageDescriptionLeftTop, eTooltipType::ImageDescriptionRightTop,
        eTooltipType::ImageDescriptionLeftBottom, eTooltipType::ImageDescriptionRightBottom};
    // Both rects must be in the same space, which is why the callers take them from ScreenRect.
    // Touching edges count as inside, and half a pixel is allowed for rounding.
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner)
    {
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
    };
    for (const eLanguage shown :
         {eLanguage::Korean, eLanguage::English, eLanguage::Japan, eLanguage::China1, eLanguage::China2})
    {
        // Switched before the tooltip opens, so that the texts it takes are in this language.
        language = shown;
        for (const auto& [slot, key] : ClientConst::SkillSlotToUnlockLocalizingKey())
            for (const eTooltipType layout : layouts)
                for (const engine::Vector2 at : corners)
                {
                    tooltip().EnableTooltipWithOutTitle(layout, key, false, false, Anchor(at));
                    // One frame lets any pending layout work finish before the rectangles are
                    // read.
                    Frames(1);
                    const std::string box = Safe(std::string("UToolTipUI/") + LayoutName(layout));
                    const std::string text = box + "/DescriptionBG/DescriptionTxt";
                    const std::string where =
                        fmt::format("slot {} in {}, {} at {},{}", slot, static_cast<int>(shown),
                                    LayoutName(layout), at.x, at.y);
                    EXPECT_TRUE(inside(screen, driver.ScreenRect(box))) << where;
                    auto& label = Component<engine::ui::Label>(text);
                    const engine::Rect drawn = driver.ScreenRect(text);
                    EXPECT_TRUE(inside(driver.ScreenRect(box), drawn)) << where;
                    // A label's rect can lie inside the box while its text needs more room than
                    // the rect has. So the text is measured again at the label's actual width: a
                    // rect 100 high whose text needs 120 fails here although the check above
                    // passes.
                    const engine::Vector2 needed =
                        label.GetPreferredValues(label.text(), HudRect::Of(label).rect().width);
                    EXPECT_LE(needed.y, HudRect::Of(label).rect().height + 0.5f)
                        << where << ": the text runs out";
                    tooltip().DisableTooltip();
                }
    }
}

TEST_F(UTooltipUITest, TheOkButtonATouchAndTheBackKeyCloseItButAStillTouchDoesNot)
{
    auto& anchor = Anchor({270, 480});
    tooltip().EnableTooltipWithTitle(eTooltipType::Notification, kTitle, kLong, false, true, anchor);
    EXPECT_TRUE(tooltip().IsEnabled);
    // The same layout again only takes the new texts.
    tooltip().IsEnabled = false;
    tooltip().EnableTooltipWithTitle(eTooltipType::Notification, kTitle, 20002, false, true, anchor);
    EXPECT_FALSE(tooltip().IsEnabled) << "a request for the shown layout leaves the state";
    // Put back, otherwise the false expected after the click would prove nothing.
    tooltip().IsEnabled = true;
    ASSERT_TRUE(driver.Click(Safe("UToolTipUI/Notification/Btn_OK")));
    EXPECT_EQ(tooltip().EnabledTooltipType(), eTooltipType::End);
    EXPECT_FALSE(tooltip().IsEnabled);

    tooltip().EnableTooltipWithOutTitle(eTooltipType::DescriptionDownward, kLong, false, false, anchor);
    // A finger held still while another comes down: that frame nothing closes.
    engine::Input::PointerDown(1, {20, 20});
    // The first finger's own landing can close the tooltip, and after two frames it counts as held
    // still. The tooltip is therefore requested again before the second finger comes down.
    Frames(2);
    tooltip().EnableTooltipWithOutTitle(eTooltipType::DescriptionDownward, kLong, false, false, anchor);
    // The request leaves this flag alone if the layout was still shown, so it is set here to fix
    // the starting state either way.
    tooltip().IsEnabled = true;
    engine::Input::PointerDown(2, {500, 20});
    Frames(1);
    EXPECT_TRUE(tooltip().IsEnabled) << "one touch is stationary";
    // Both fingers are lifted and two frames pass, so that no resting touch is left to keep the
    // following tap from closing the tooltip.
    engine::Input::PointerUp(1, {20, 20});
    engine::Input::PointerUp(2, {500, 20});
    Frames(2);
    driver.Tap({400, 100});
    EXPECT_FALSE(tooltip().IsEnabled) << "a new touch closes it";

    tooltip().EnableTooltipWithOutTitle(eTooltipType::DescriptionDownward, kLong, false, false, anchor);
    driver.BackKey();
    EXPECT_FALSE(tooltip().IsEnabled) << "the back key closes the open popups";
    // UExitUI staying hidden shows that the key press was used up by closing the tooltip.
    EXPECT_FALSE(Active(Safe("UExitUI")));
}

TEST_F(UTooltipUITest, TheLevelUnlockBoxTogglesAndMeasuresItsLevelOnce)
{
    auto& anchor = Anchor({270, 480});
    tooltip().EnableUnlockLevelConditionTooltip(25, anchor);
    EXPECT_EQ(tooltip().EnabledTooltipType(), eTooltipType::LevelUnlockTooltip);
    EXPECT_TRUE(Active(Safe("UToolTipUI/LevelUnlockTooltip")));
    EXPECT_EQ(driver.Text(Safe("UToolTipUI/LevelUnlockTooltip/Box/textRect")), "LV25");
    // Kept to compare with a later opening of the same level.
    const auto box = HudRect::Of(*driver.Find(Safe("UToolTipUI/LevelUnlockTooltip"))).sizeDelta();
    EXPECT_EQ(box.y, 200.0f);
    tooltip().EnableUnlockLevelConditionTooltip(25, anchor);
    EXPECT_EQ(tooltip().EnabledTooltipType(), eTooltipType::End) << "a second call closes it";
    EXPECT_FALSE(tooltip().IsEnabled);
    tooltip().EnableUnlockLevelConditionTooltip(25, anchor);
    // The size must match the first opening exactly. If the measured text were added to the
    // current width each time, the box would be wider here.
    EXPECT_EQ(HudRect::Of(*driver.Find(Safe("UToolTipUI/LevelUnlockTooltip"))).sizeDelta(), box);
}

} // namespace
