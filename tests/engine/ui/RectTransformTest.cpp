/*
 * Checks the geometry of RectTransform against arithmetic done by hand. A table of layouts is
 * built at several screen sizes and measured in pixels through the fixture's driver. Single tests
 * then cover the links between offsets, anchored position, local position and world position,
 * including what is kept when a parent resizes or changes. The last test takes points through a
 * camera to the screen and back, for a camera canvas and for a world canvas. Coordinates here have
 * y up, unlike the top-down ones of the layout tests.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/RectTransformUtility.h"

#include <functional>

using namespace engine;
using namespace engine::ui;

namespace
{

class RectTransformTest : public testing_support::UiFixture
{
};

// Holds one layout twice, as calls that build it and as the sums that predict it, with the origin
// at the canvas's bottom-left. Both are functions so a case can run again at each screen size.
struct RectCase
{
    const char* name;
    // Builds the node under `parent` and returns the node to measure.
    std::function<RectTransform&(RectTransformTest&, Transform*)> build;
    // The expected rectangle in canvas units for a canvas of size (w, h).
    std::function<Rect(float w, float h)> expected;
};

TEST_F(RectTransformTest, RectanglesFollowAnchorsPivotsAndOffsetsAtEveryParentSize)
{
    const RectCase cases[] = {
        {"centred with an offset",
         [](RectTransformTest& t, Transform* p) -> RectTransform& {
             return t.Centered("n", p, {10, 20}, {100, 50});
         },
         [](float w, float h) {
             // On a 1080x1920 canvas the centre is 540, 960, so the bottom-left corner is at 500,
             // 955.
             return Rect{w / 2 + 10 - 50, h / 2 + 20 - 25, 100, 50};
         }},
        {"stretched with offsets",
         [](RectTransformTest& t, Transform* p) -> RectTransform&
         {
             auto& n = t.Node("n", p, {0, 0}, {1, 1});
             // The minimum offset moves the bottom-left corner in by 10, 20 and the negative
             // maximum moves the top-right in by 30, 40, so 40 is lost across and 60 upwards.
             n.SetOffsetMin({10, 20});
             n.SetOffsetMax({-30, -40});
             return n;
         },
         [](float w, float h) {
             return Rect{10, 20, w - 40, h - 60};
         }},
        {"top-left corner, pivot top-left",
         [](RectTransformTest& t, Transform* p) -> RectTransform& {
             return t.Node("n", p, {0, 1}, {0, 1}, {0, 1}, {15, -25}, {200, 100});
         },
         [](float, float h) {
             // The pivot is on the top edge, 25 below the canvas's top, but a Rect's y is its
             // bottom edge, hence the further 100.
             return Rect{15, h - 25 - 100, 200, 100};
         }},
        {"stretched across, pivot at the bottom",
         [](RectTransformTest& t, Transform* p) -> RectTransform& {
             // Where the anchors are apart, the size delta is added to their span: -20 leaves w -
             // 20, and the centred pivot splits the loss into 10 a side. Where they meet, as
             // vertically here, 80 is the height itself.
             return t.Node("n", p, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 5}, {-20, 80});
         },
         [](float w, float h) {
             return Rect{10, h / 2 + 5, w - 20, 80};
         }},
        {"nested in a stretched parent, bottom-right corner",
         [](RectTransformTest& t, Transform* p) -> RectTransform&
         {
             auto& parent = t.Node("parent", p, {0, 0}, {1, 1});
             parent.SetOffsetMin({10, 20});
             parent.SetOffsetMax({-30, -40});
             return t.Node("n", &parent, {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 50});
         },
         [](float w, float) {
             // The parent's right edge is at 10 + (w - 40), and the node ends 5 before it. At w =
             // 1080 its left edge is 1050 - 5 - 50 = 995.
             return Rect{10 + (w - 40) - 5 - 50, 20 + 5, 50, 50};
         }},
    };
    // Canvas units are pixels divided by scale: the first two screens both give 1080x1920, the
    // third about 4267x1920. So one canvas size is tried at two scales, and then a much wider one.
    const struct
    {
        int w, h;
        float scale;
    } screens[] = {{540, 960, 0.5f}, {1080, 1920, 1.0f}, {2400, 1080, 0.5625f}};

    for (const auto& c : cases)
        for (const auto& s : screens)
        {
            SCOPED_TRACE(testing::Message() << c.name << " at " << s.w << "x" << s.h);
            Input::SetScreenSize(s.w, s.h);
            canvas->SetScaleFactor(s.scale);
            canvas->ApplyScreen();
            // The holder covers the canvas exactly, so the expected values hold for nodes under
            // it. Cases reuse the name "n", and destroying the holder removes the whole subtree
            // before the next path lookup.
            GameObject& holder = GameObject::Create("Holder", &canvasObject->transform(), true);
            auto& hrt = static_cast<RectTransform&>(holder.transform());
            hrt.SetAnchorMin({0, 0});
            hrt.SetAnchorMax({1, 1});
            hrt.SetSizeDelta({0, 0});
            RectTransform& n = c.build(*this, &hrt);
            const float cw = static_cast<float>(s.w) / s.scale, ch = static_cast<float>(s.h) / s.scale;
            const Rect want = c.expected(cw, ch);
            const Rect got = driver.ScreenRect(driver.PathOf(n.gameObject()));
            // The driver measures pixels, so canvas units are scaled first: an x of 500 at scale
            // 0.5 is expected at 250.
            EXPECT_NEAR(got.x, want.x * s.scale, 0.01f);
            EXPECT_NEAR(got.y, want.y * s.scale, 0.01f);
            EXPECT_NEAR(got.width, want.width * s.scale, 0.01f);
            EXPECT_NEAR(got.height, want.height * s.scale, 0.01f);
            GameObject::DestroyImmediate(&holder);
        }
}

TEST_F(RectTransformTest, OffsetsAndAnchoredPositionDescribeTheSameRectangle)
{
    auto& n = Node("n", nullptr, {0.2f, 0.1f}, {0.6f, 0.5f}, {0.25f, 0.75f}, {12, -7}, {30, 40});
    // Offsets are the corners' distances from their anchors: the minimum is 12 - 0.25 * 30 = 4.5
    // and -7 - 0.75 * 40 = -37, the maximum 34.5 and 3. Their difference is the size delta
    // whatever the pivot.
    const Vector2 min = n.offsetMin(), max = n.offsetMax();
    EXPECT_EQ(max - min, n.sizeDelta());
    n.SetOffsetMin(min);
    n.SetOffsetMax(max);
    EXPECT_NEAR(n.anchoredPosition().x, 12, 1e-4f);
    EXPECT_NEAR(n.anchoredPosition().y, -7, 1e-4f);
    const Rect r = n.rect();
    // The anchors span 0.4 of the 540 wide canvas, so the width is 216 + 30 = 246. The rectangle
    // is relative to the pivot, which puts its left edge at -61.5.
    EXPECT_FLOAT_EQ(r.width, 540 * 0.4f + 30);
    EXPECT_FLOAT_EQ(r.x, -0.25f * r.width);
    // Corner 0 is the bottom-left, 1 the top-left and 2 the top-right.
    const auto corners = n.GetLocalCorners();
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, r.width);
    EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, r.height);
}

TEST_F(RectTransformTest, AChildKeepsItsAnchoredPositionWhenItsParentResizesOrItIsMovedByItsTransform)
{
    auto& parent = Centered("parent", nullptr, {}, {200, 200});
    auto& child = Node("child", &parent, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    // The parent's top-right corner moves from 100, 100 to 200, 150 off its centre. The child
    // hangs from that corner, so its local position changes and its anchored position does not.
    parent.SetSizeDelta({400, 300});
    EXPECT_EQ(child.anchoredPosition(), Vector2(-10, -10));
    EXPECT_FLOAT_EQ(child.localPosition().x, 200 - 10);
    EXPECT_FLOAT_EQ(child.localPosition().y, 150 - 10);
    // A tween moves the transform; the anchored position reads the move.
    child.SetLocalPosition({100, 100, 0});
    // The anchored position is the local one less the anchor point: 100 - 200 and 100 - 150.
    EXPECT_EQ(child.anchoredPosition(), Vector2(-100, -50));
    // World position with small offsets stays exact.
    const Vector3 before = child.position();
    child.Translate({0.25f, -0.5f, 0});
    EXPECT_NEAR(child.position().x - before.x, 0.25f, 1e-4f);
    EXPECT_NEAR(child.anchoredPosition().y, -50.5f, 1e-4f);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredPosition)
{
    auto& a = Node("a", nullptr, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    auto& b = Node("b", nullptr, {1, 1}, {1, 1}, {1, 1}, {-50, -50}, {100, 100});
    auto& n = Centered("n", &a, {10, 0}, {20, 20});
    const Vector3 world = n.position();
    // Keeping the world place rewrites the anchored position: n is at 210, 200 on the canvas,
    // which is -230, -660 from b's centre at 440, 860.
    n.SetParent(&b, true);
    EXPECT_NEAR(n.position().x, world.x, 1e-3f);
    EXPECT_NEAR(n.position().y, world.y, 1e-3f);
    // From here the anchored position is kept and the node moves instead. It is read again because
    // the first move gave up the original 10, 0.
    n.SetParent(&a, false);
    const Vector2 kept = n.anchoredPosition();
    n.SetParent(&b, false);
    EXPECT_NEAR(n.anchoredPosition().x, kept.x, 1e-3f);
    EXPECT_NEAR(n.anchoredPosition().y, kept.y, 1e-3f);
}

TEST_F(RectTransformTest, CameraCanvasesConvertBetweenWorldAndScreenBothWays)
{
    auto& camObject = GameObject::Create("UICamera");
    camObject.transform().SetPosition({3, 4, -10});
    auto& cam = camObject.AddComponent<CanvasCamera>();
    cam.orthographicSize = 5;
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(&cam);
    canvas->SetPlaneDistance(100);
    Frames(1);
    auto& full = Node("full", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0});
    const auto corners = full.GetWorldCorners();
    // The canvas fills the camera's view on its plane.
    EXPECT_NEAR(corners[0].x, 3 - 2.8125f, 1e-4f);
    EXPECT_NEAR(corners[0].y, 4 - 5, 1e-4f);
    EXPECT_NEAR(corners[0].z, 90, 1e-4f);
    const Vector2 s0 = RectTransformUtility::WorldToScreenPoint(full, corners[0]);
    const Vector2 s2 = RectTransformUtility::WorldToScreenPoint(full, corners[2]);
    EXPECT_NEAR(s0.x, 0, 1e-3f);
    EXPECT_NEAR(s0.y, 0, 1e-3f);
    EXPECT_NEAR(s2.x, 540, 1e-2f);
    EXPECT_NEAR(s2.y, 960, 1e-2f);
    Vector2 local;
    // The point is 27 right of the screen's centre and 48 below it, and the centred pivot makes
    // that the local point as well.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(full, {270 + 27, 480 - 48}, local));
    EXPECT_NEAR(local.x, 27, 1e-3f);
    EXPECT_NEAR(local.y, -48, 1e-3f);

    // A world canvas under the main camera.
    CanvasCamera::SetMain(&cam);
    auto& worldObject = GameObject::Create("World", nullptr, true);
    auto& world = worldObject.AddComponent<Canvas>();
    world.SetRenderMode(RenderMode::WorldSpace);
    worldObject.transform().SetPosition({4, 5, 0});
    const Vector2 s = world.WorldToScreenPoint(worldObject.transform().position());
    // The object is one unit right of the camera and one above. Ten units cover 960 pixels, so one
    // is 96 and the point falls at 366, 576.
    EXPECT_NEAR(s.x, 270 + 1 / cam.worldUnitsPerPixel(), 1e-2f);
    EXPECT_NEAR(s.y, 480 + 1 / cam.worldUnitsPerPixel(), 1e-2f);
    const Vector3 back = world.ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, 4, 1e-4f);
    EXPECT_NEAR(back.y, 5, 1e-4f);
    // The main camera is static state, so it is cleared to keep this test's camera from reaching
    // later tests.
    CanvasCamera::SetMain(nullptr);
}

} // namespace
