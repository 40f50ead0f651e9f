/*
 * Drives taps and raw pointer input through a small UI and checks which button receives them. A
 * fixture helper builds buttons that count their clicks; the driver taps screen points or clicks
 * by path, and its refusal messages say why a button cannot be reached. The cases cover stacking
 * order, masks, inactive parents, the order of callbacks, tints and the queries for what lies
 * under a finger. Raw input calls are followed by a frame before their effect is read. Points are
 * screen pixels with y up and the middle at (270, 480), so a node placed at {0, 300} is centred on
 * (270, 780).
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InverseMask.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace
{

// A button of the game's kind: its own work on a click, after the toolkit's listeners.
class RecordingButton : public Button
{
public:
    // Not owned, and null until the test sets it. The handlers below write through it unchecked,
    // so it must be set before any pointer event reaches the button.
    std::vector<std::string>* log = nullptr;

protected:
    // None of these overrides calls the base version. The onClick listeners still run, so they do
    // not depend on the base being called from here.
    void OnPointerClick(PointerEventData&) override { log->push_back("override"); }
    void OnPointerEnter(PointerEventData&) override { log->push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back("exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("up"); }
};

class EventSystemTest : public testing_support::UiFixture
{
protected:
    // The Image gives the button an area to hit and also turns up as its targetGraphic() without
    // being assigned. The listener keeps the bare pointer, so the counter must be alive whenever
    // the button can be clicked.
    Button& MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int* clicks)
    {
        auto& go = Centered(name, parent, pos, size).gameObject();
        go.AddComponent<Image>();
        auto& b = go.AddComponent<Button>();
        b.onClick += [clicks] { ++*clicks; };
        return b;
    }
};

TEST_F(EventSystemTest, TheTopMostRaycastTargetTakesTheClick)
{
    int below = 0, above = 0;
    MakeButton("Below", nullptr, {}, {200, 200}, &below);
    // Same place and size as the first button, so sibling order alone decides: the one made later
    // lies on top.
    Button& top = MakeButton("Above", nullptr, {}, {200, 200}, &above);
    // Click refuses a covered button and taps nothing, which is why the count of the covering one
    // is still exactly 1 after the plain Tap below.
    EXPECT_TRUE(driver.Click("Canvas/Below") == false);
    EXPECT_NE(std::string(driver.CanClick("Canvas/Below").message()).find("covered at its centre"),
              std::string::npos);
    EXPECT_NE(std::string(driver.CanClick("Canvas/Below").message()).find("'Canvas/Above'"),
              std::string::npos);
    driver.Tap({270, 480});
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // A graphic that is no raycast target lets the pointer through.
    top.targetGraphic()->SetRaycastTarget(false);
    EXPECT_TRUE(driver.Click("Canvas/Below"));
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
}

TEST_F(EventSystemTest, MaskedAndHiddenPartsAreNeverHit)
{
    int clicks = 0;
    auto& clip = Centered("Clip", nullptr, {0, 300}, {200, 100});
    // The clip spans 730..830 upwards and the third padding value takes 20 off its top, leaving
    // 730..810. The button's centre is at 480 + 300 + 35 = 815, just outside.
    clip.gameObject().AddComponent<RectMask2D>().SetPadding({0, 0, 20, 0});
    MakeButton("Inside", &clip, {0, 35}, {100, 100}, &clicks); // its centre is in the padding
    auto miss = driver.CanClick("Canvas/Clip/Inside");
    EXPECT_FALSE(miss);
    EXPECT_NE(std::string(miss.message()).find("masked"), std::string::npos) << miss.message();
    driver.Tap({270, 480 + 300 + 35});
    EXPECT_EQ(clicks, 0);
    // Without padding the clip reaches 830 again and the centre at 815 is inside.
    clip.gameObject().GetComponent<RectMask2D>()->SetPadding({});
    EXPECT_TRUE(driver.Click("Canvas/Clip/Inside"));
    EXPECT_EQ(clicks, 1);

    // A Mask clips to its graphic, drawn or not.
    auto& masked = Centered("Masked", nullptr, {0, -300}, {100, 100});
    masked.gameObject().AddComponent<Image>();
    masked.gameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    int under = 0;
    // The mask spans 220..320 across and the button 300..400, so they share a strip 20 wide while
    // the button's centre at 350 is cut away.
    MakeButton("Wide", &masked, {80, 0}, {100, 100}, &under);
    // The driver judges a button by its centre, so it refuses here even though part of the button
    // can be hit, as the tap at 300 shows.
    EXPECT_FALSE(driver.CanClick("Canvas/Masked/Wide"));
    driver.Tap({270 + 30, 480 - 300});
    EXPECT_EQ(under, 1);

    // A hidden parent takes its children with it.
    auto& panel = Centered("Panel", nullptr, {}, {300, 300});
    int hidden = 0;
    MakeButton("Button", &panel, {}, {100, 100}, &hidden);
    panel.gameObject().SetActive(false);
    auto why = driver.CanClick("Canvas/Panel/Button");
    // The message names the ancestor that was switched off, not the button, whose own active flag
    // was never touched.
    EXPECT_NE(std::string(why.message()).find("'Canvas/Panel' is inactive"), std::string::npos)
        << why.message();
    driver.Tap({270, 480});
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(driver.IsVisible("Canvas/Panel/Button"));
}

TEST_F(EventSystemTest, AMaskCutsAwayWhatLiesBelowItButNotItsOwnGraphic)
{
    // A framed button whose mask leaves a band at its top: its child and grandchild reach into
    // the band and cover it.
    int frame = 0, child = 0, grandchild = 0;
    Button& framed = MakeButton("Frame", nullptr, {0, 300}, {200, 200}, &frame);
    framed.gameObject().AddComponent<RectMask2D>().SetPadding({0, 0, 40, 0});
    Button& inner = MakeButton("Child", &framed.transform(), {0, 0}, {200, 200}, &child);
    MakeButton("Grandchild", &inner.transform(), {0, 50}, {100, 100}, &grandchild);
    // The frame spans 680..880 and its mask ends at 840, so 860 lies in the band. That point is
    // inside the rectangles of all three buttons; only the mask keeps the tap from the two
    // children.
    const Vector2 band{270, 480 + 300 + 80};
    driver.Tap(band);
    EXPECT_EQ(frame, 1);
    EXPECT_EQ(child, 0);
    EXPECT_EQ(grandchild, 0);
    // Inside the mask the top-most of them takes the tap again.
    driver.Tap({270, 480 + 300 + 40});
    // At 820 the point is below the mask's edge at 840 and within the grandchild, which spans
    // 780..880.
    EXPECT_EQ(grandchild, 1);
    EXPECT_EQ(frame, 1);
}

TEST_F(EventSystemTest, AMaskAboveTheCanvasCutsAwayItsButtonsToo)
{
    // The canvas sits in a masked frame: the walk down from the canvas never meets that mask.
    auto& frameObject = GameObject::Create("Frame", nullptr, true);
    // The cast is unchecked and relies on the object having been created with a RectTransform.
    auto& frame = static_cast<RectTransform&>(frameObject.transform());
    frame.SetSizeDelta({200, 100});
    frame.SetPosition({270, 480 + 300, 0});
    frameObject.AddComponent<RectMask2D>();
    // Passing false keeps the canvas's local values. It goes on covering the screen, as the hit at
    // 780 below shows, and does not move to the frame.
    canvasObject->transform().SetParent(&frame, false);
    int outside = 0, inside = 0;
    MakeButton("Outside", nullptr, {}, {200, 200}, &outside);
    MakeButton("Inside", nullptr, {0, 300}, {100, 100}, &inside);
    Frames(1);
    // The middle of the screen is on the first button but below the frame, which spans 730..830.
    driver.Tap({270, 480});
    EXPECT_EQ(outside, 0);
    driver.Tap({270, 480 + 300});
    EXPECT_EQ(inside, 1);
}

TEST_F(EventSystemTest, ListenersRunInOrderAndTheOverrideAfterThem)
{
    std::vector<std::string> log;
    auto& go = Centered("B", nullptr, {}, {100, 100}).gameObject();
    go.AddComponent<Image>();
    auto& b = go.AddComponent<RecordingButton>();
    b.log = &log;
    b.onClick += [&] { log.push_back("first"); };
    b.onClick += [&] { log.push_back("second"); };
    ASSERT_TRUE(driver.Click("Canvas/B"));
    // The release is reported before the click, and the exit comes last because the driver's click
    // also takes the pointer away again.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "up", "first", "second", "override", "exit"}));

    log.clear();
    b.SetInteractable(false);
    EXPECT_FALSE(driver.IsInteractable("Canvas/B"));
    EXPECT_NE(std::string(driver.CanClick("Canvas/B").message()).find("not interactable"), std::string::npos);
    // Click would refuse a button that is not interactable, so a plain Tap delivers the pointer.
    // Enter and exit still arrive; press, release and click do not.
    driver.Tap({270, 480});
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(b.targetGraphic()->tint(), b.colors().disabledColor);
}

TEST_F(EventSystemTest, PressingTintsTheTargetAndLeavesItsColourAlone)
{
    int clicks = 0;
    Button& b = MakeButton("B", nullptr, {}, {200, 200}, &clicks);
    // Input calls take effect when the next frame runs, so a frame separates each of them from the
    // checks.
    Input::PointerDown(0, {270, 480});
    Frames(1);
    EXPECT_EQ(b.currentState(), Selectable::SelectionState::Pressed);
    // The tint is kept apart from the graphic's colour, so a press can darken the button without
    // overwriting a colour set by other code.
    EXPECT_EQ(b.targetGraphic()->tint(), b.colors().pressedColor);
    EXPECT_EQ(b.targetGraphic()->color(), Color::white()); // the fade colour is the screen's
    Input::PointerUp(0, {270, 480});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.currentState(), Selectable::SelectionState::Normal);

    // Released over the button after leaving it: no click.
    Input::PointerDown(0, {270, 480});
    Frames(1);
    Input::PointerMove(0, {10, 10});
    Frames(1);
    Input::PointerMove(0, {270, 480});
    Frames(1);
    Input::PointerUp(0, {270, 480});
    Frames(1);
    EXPECT_EQ(clicks, 2); // back over the button it pressed, with nothing to drag: still a click
}

TEST_F(EventSystemTest, TheInverseMaskHoleLetsTheHighlightedButtonThrough)
{
    int target = 0, other = 0;
    MakeButton("Target", nullptr, {0, 200}, {100, 60}, &target);
    MakeButton("Other", nullptr, {0, -200}, {100, 60}, &other);
    // Anchors from corner to corner with no extra size stretch the layer over the whole canvas.
    // Made after both buttons, it lies above them and would block both.
    auto& dim = Node("Dim", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    dim.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.6f});
    auto& hole = Centered("Hole", &dim, {}, {10, 10});
    // The hole starts as 10 x 10 in the middle, nowhere near the target, which spans 650..710
    // upwards. Fitting it is what opens the way.
    hole.gameObject().AddComponent<InverseMask>().SetFitTarget(
        static_cast<RectTransform*>(&driver.Find("Canvas/Target")->transform()));
    Frames(1);
    EXPECT_TRUE(driver.Click("Canvas/Target"));
    EXPECT_EQ(target, 1);
    auto covered = driver.CanClick("Canvas/Other");
    EXPECT_NE(std::string(covered.message()).find("'Canvas/Dim'"), std::string::npos) << covered.message();
    driver.Tap(driver.Center("Canvas/Other"));
    EXPECT_EQ(other, 0);
}

TEST_F(EventSystemTest, ThePointerOverQueryAnswersForWhatIsUnderTheFingerNow)
{
    int clicks = 0;
    Button& back = MakeButton("Back", nullptr, {0, 300}, {300, 300}, &clicks);
    Button& front = MakeButton("Front", nullptr, {0, 300}, {100, 100}, &clicks);
    EventSystem& es = *EventSystem::current();
    Input::PointerDown(0, {270, 780});
    Frames(1); // the finger went down on Front
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    // Changed under the finger within the frame.
    front.gameObject().SetActive(false);
    EXPECT_TRUE(es.IsPointerOverGameObject(0)) << "Back is still under it";
    back.gameObject().SetActive(false);
    EXPECT_FALSE(es.IsPointerOverGameObject(0));
    front.gameObject().SetActive(true);
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    front.targetGraphic()->SetRaycastTarget(false);
    // Front is still active and drawn, but a graphic that takes no raycasts does not count as
    // being under the finger.
    EXPECT_FALSE(es.IsPointerOverGameObject(0));
    Input::PointerUp(0, {270, 780});
    Frames(1);
}

TEST_F(EventSystemTest, ThePointerOverUiQueryTellsScreensFromTheField)
{
    int clicks = 0;
    MakeButton("B", nullptr, {0, 300}, {100, 100}, &clicks);
    EventSystem& es = *EventSystem::current();
    Input::PointerDown(0, {270, 780});
    Frames(1);
    EXPECT_TRUE(es.IsPointerOverGameObject());
    EXPECT_TRUE(es.IsPointerOverGameObject(0));
    // No finger with this id is down, and the query answers false for it.
    EXPECT_FALSE(es.IsPointerOverGameObject(3));
    Input::PointerUp(0, {270, 780});
    Frames(1);
    // A point on the empty canvas, far below the button at 730..830.
    Input::PointerDown(1, {270, 100});
    Frames(1);
    EXPECT_FALSE(es.IsPointerOverGameObject());
    Input::PointerUp(1, {270, 100});
    Frames(1);
    Input::BackKey();
    Frames(1);
    // The key press is visible for a single frame: true in the one that takes it in, false after
    // the next.
    EXPECT_TRUE(es.backKeyDown());
    Frames(1);
    EXPECT_FALSE(es.backKeyDown());
}

} // namespace
