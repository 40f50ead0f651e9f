/*
 * Checks scrolling by sending drags, taps and wheel steps to a small view and reading how far its
 * content has moved. The fixture's constructor builds the view with one button inside, and each
 * test then picks the movement type it needs. Screen points in the tests rely on the view being
 * centred on a 540x960 screen, where it covers 170 to 370 across and 380 to 580 upwards. Moving
 * the pointer up raises the content's anchored y, which is the scroll distance.
 */
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;
using namespace engine::ui;

namespace
{

// A 200x200 view over a 200x1000 column that starts at its top.
class ScrollRectTest : public testing_support::UiFixture
{
protected:
    // Runs before gtest calls SetUp, so it can use only what the base constructor has already
    // built.
    ScrollRectTest()
    {
        auto& view = Centered("View", nullptr, {}, {200, 200});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask2D>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        // The anchors and the pivot lie on the view's top edge, so an anchored y of 0 shows the
        // top and 1000 - 200 = 800 shows the end.
        content = &Node("Content", &view, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        auto& item = Node("Item", content, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -10}, {180, 60});
        item.gameObject().AddComponent<Image>();
        item.gameObject().AddComponent<Button>().onClick += [this] { ++clicks; };
        Frames(1);
    }
    float ContentY() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, ClampedContentNeverLeavesTheView)
{
    scroll->SetMovementType(MovementType::Clamped);
    // Without inertia the content stops on release, so each drag can be checked to its exact
    // distance.
    scroll->SetInertia(false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    driver.Drag({270, 400}, {270, 700});
    EXPECT_NEAR(ContentY(), 300, 0.01f);
    driver.Drag({270, 390}, {270, 1390}, 10); // far past the end
    EXPECT_NEAR(ContentY(), 800, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    // Downward drags subtract: 800 - 460 = 340, then 340 - 300 = 40, and the last 400 stops at 0
    // instead of -360.
    driver.Drag({270, 560}, {270, 100});
    EXPECT_NEAR(ContentY(), 340, 0.01f);
    driver.Drag({270, 400}, {270, 100}, 3);
    EXPECT_NEAR(ContentY(), 40, 0.01f);
    driver.Drag({270, 400}, {270, 0}, 3);
    EXPECT_NEAR(ContentY(), 0, 0.01f);
    // The normalized position runs from 1 at the top to 0 at the end, so 0.5 is half of 800.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 400, 0.01f);
}

TEST_F(ScrollRectTest, ADragOverAButtonScrollsInsteadOfClicking)
{
    scroll->SetMovementType(MovementType::Clamped);
    const Vector2 button = driver.Center("Canvas/View/Content/Item");
    driver.Drag(button, button + Vector2{0, 100});
    EXPECT_EQ(clicks, 0);
    // Just a lower bound, since inertia is not turned off here and can add to the drag.
    EXPECT_GT(ContentY(), 50);
    // Leftover speed would carry the button away from the click, so movement stops before the jump
    // back to the top.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1);
    Frames(1);
    EXPECT_TRUE(driver.Click("Canvas/View/Content/Item"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAfterTheDragAndComesToRest)
{
    scroll->SetMovementType(MovementType::Clamped);
    driver.Drag({270, 400}, {270, 500}, 2);
    const float released = ContentY();
    Frames(5);
    const float coasting = ContentY();
    EXPECT_GT(coasting, released);
    Frames(600);
    // The speed must reach exactly zero, not just fade, for the position to stay equal over the
    // next frames.
    EXPECT_EQ(scroll->velocity(), Vector2{});
    const float rest = ContentY();
    Frames(5);
    EXPECT_EQ(ContentY(), rest);
    EXPECT_LE(rest, 800.0f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackPastTheTop)
{
    scroll->SetMovementType(MovementType::Elastic);
    scroll->SetInertia(false);
    // The pointer is driven step by step because the overstretched state has to be read while it
    // is still held.
    Input::PointerDown(0, {270, 500});
    Frames(1);
    Input::PointerMove(0, {270, 300});
    Frames(1);
    EXPECT_LT(ContentY(), 0.0f); // pulled down past the top, with resistance
    // Without resistance, the 200 pixel pull would put the content at -200.
    EXPECT_GT(ContentY(), -200.0f);
    Input::PointerUp(0, {270, 300});
    Frames(120);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheScrollbarFollowsTheContentAndMovesIt)
{
    auto& track = Node("Bar", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 0}, {20, 200});
    track.gameObject().AddComponent<Image>();
    auto& handle = Node("Handle", &track, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    handle.gameObject().AddComponent<Image>();
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.SetDirection(SliderDirection::BottomToTop);
    bar.SetHandleRect(&handle);
    scroll->SetVerticalScrollbar(&bar);
    scroll->SetMovementType(MovementType::Clamped);
    Frames(1);
    // The handle's share is view over content, 200 / 1000, which makes it 40 high on the 200 high
    // track.
    EXPECT_NEAR(bar.size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar.value(), 1.0f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    Frames(1);
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4f);
    EXPECT_NEAR(handle.rect().height, 40, 1e-3f);
    // Pressing the bottom of the track brings the handle there and the content to its end.
    driver.Tap({270 + 120, 480 - 95});
    // The tap is 5 above the bottom of the track. At 0.25 the handle covered 420 to 460, so the
    // press at 385 landed on bare track below it.
    EXPECT_NEAR(bar.value(), 0.0f, 1e-4f);
    EXPECT_NEAR(ContentY(), 800, 0.01f);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndAnIdleViewDoesNothing)
{
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetScrollSensitivity(10);
    driver.Scroll({270, 480}, {0, -3});
    // A wheel step of -3 times the sensitivity of 10 moves the content up by 30.
    EXPECT_NEAR(ContentY(), 30, 0.01f);
    int changes = 0;
    // Subscribed after the wheel step, so that step's own change is not counted.
    scroll->onValueChanged += [&](Vector2) { ++changes; };
    Frames(10);
    EXPECT_EQ(changes, 0);
}

} // namespace
