/*
 * Clicks and drags a hand-built toggle through the UI driver and checks its side, its label and
 * its handle. The toggle starts on, with a listener that notes the side it sees at each click, so
 * the tests can tell whether the flip comes before or after the listeners.
 */
#include "ui/framework/SlideToggle.h"

#include "data/LocalizingManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

class SlideToggleTest : public testing_support::UiFixture
{
protected:
    SlideToggleTest()
    {
        auto& root = Centered("Toggle", nullptr, {0, 0}, {200, 80});
        root.gameObject().AddComponent<engine::ui::Image>();
        Centered("Handle", &root, {50, 0}, {60, 60});
        Centered("Text_State", &root, {-40, 0}, {80, 40}).gameObject().AddComponent<engine::ui::Label>();
        toggle = &root.gameObject().AddComponent<SlideToggle>();
        toggle->Initialize();
        toggle->IsOn(true);
        toggle->onClick.Add([this] { seenAtClick.push_back(toggle->isOn()); });
        Frames(1);
    }
    SlideToggle* toggle = nullptr;
    std::vector<bool> seenAtClick;
};

TEST_F(SlideToggleTest, AClickFlipsAfterTheListenersSawTheOldSide)
{
    ASSERT_TRUE(driver.Click("Canvas/Toggle"));
    EXPECT_EQ(seenAtClick, (std::vector<bool>{true}));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(driver.Text("Canvas/Toggle/Text_State"),
              LocalizingManager::GetLocalizing(SlideToggle::kOffKey));
    EXPECT_EQ(toggle->targetHandlePosition(), (engine::Vector2{-50, 0}));
    Frames(20);
    // The toggle's centre is at x 270 on the screen and the handle's target is 50 to its left, so
    // it should rest at 220, reached over the 20 frames.
    EXPECT_NEAR(driver.ScreenRect("Canvas/Toggle/Handle").center().x, 270.0f - 50.0f, 0.5f) << "eased over";
}

TEST_F(SlideToggleTest, APressThatLeavesBeforeTheReleaseRestoresTheSide)
{
    // The press starts on the toggle and is released far from it, so it must not count as a click.
    driver.Drag(driver.Center("Canvas/Toggle"), {500, 900}, 3);
    EXPECT_TRUE(seenAtClick.empty());
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->targetHandlePosition(), (engine::Vector2{50, 0}));
    EXPECT_TRUE(driver.IsVisible("Canvas/Toggle/Text_State"));
}

} // namespace
