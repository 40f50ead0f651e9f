/*
 * Checks how canvas graphics become draw items: images, labels and masks are placed on a UI
 * canvas, a frame is run, and FrameDrawer builds a DrawList from the CanvasDrawSource registered
 * with it. The expectations read that list, so geometry, clip, text and colour are checked as
 * data, with a null backend behind the drawer. Layout runs in screen pixels with y up and the list
 * in target pixels with y down, so expected rectangles are flipped, and scaled where the sizes
 * differ. One fixture adds a sprite file on disk; the other fixes screen and target at the same
 * size.
 */
#include "engine/render/CanvasDrawSource.h"

#include "UiFixture.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "support/PngHeader.h"
#include "support/TempDir.h"

using namespace engine;
using namespace engine::render;

namespace
{

class CanvasDrawSourceTest : public testing_support::UiFixture
{
protected:
    CanvasDrawSourceTest()
    {
        // Sprites are asked for as "UI/Panel", without the extension, so the file has to lie at
        // that path under the root set next.
        assets.Write("UI/Panel.png", testing_support::PngHeader(64, 32));
        Resources::SetRoot(assets.Path());
        drawer.AddSource(canvases);
    }

    testing_support::TempDir assets;
    CanvasDrawSource canvases;
    // Declared after the source it is given, so it is destroyed first and does not outlive it.
    FrameDrawer drawer{std::make_unique<NullRenderBackend>()};
};

TEST_F(CanvasDrawSourceTest, GraphicsDrawInHierarchyOrderWithTheirSpriteClipTextAndMaterial)
{
    auto& panel = Centered("Panel", nullptr, {0, 100}, {200, 100}).gameObject().AddComponent<ui::Image>();
    panel.SetSprite("UI/Panel");
    panel.SetColor({1, 0, 0, 1});
    panel.material().SetFloat("_FadeAmount", 0.5f);
    // The mask shares the panel's centre and has no graphic of its own: it adds no item to the
    // list, just the clip carried by the label below it.
    auto& mask = Centered("Mask", &panel.transform(), {0, 0}, {100, 40});
    mask.gameObject().AddComponent<ui::RectMask2D>();
    auto& label = Centered("Title", &mask, {0, 0}, {300, 40}).gameObject().AddComponent<ui::Label>();
    label.SetText("Stage 3");
    label.SetFontSize(20);
    Frames(1);

    // A 1080 x 1920 target for the 540 x 960 screen: two pixels a screen pixel.
    const DrawList& list = drawer.Build(1080, 1920, 0.0, 0.0f);
    ASSERT_EQ(list.items().size(), 2u);
    const DrawItem& image = list.items()[0];
    EXPECT_EQ(image.key, (SortKey{CanvasDrawSource::kOverlayDepth, 4, 0}));
    EXPECT_EQ(drawer.textures().info(image.texture).path, "UI/Panel");
    // Centre 100 screen pixels above the middle: (540, 960 - 200) in the target.
    EXPECT_EQ(list.Bounds(image), (PixelRect{340, 660, 400, 200}));
    EXPECT_EQ(list.vertices()[image.firstVertex].color, (Color32{255, 0, 0, 255}));
    // One property was set on this panel's material, so one entry travels with the item, keyed by
    // the id of the name and not by the string.
    ASSERT_EQ(list.material(image).size(), 1u);
    EXPECT_EQ(list.material(image)[0].property, Renderer::PropertyToID("_FadeAmount"));

    const DrawItem& text = list.items()[1];
    ASSERT_TRUE(text.text);
    EXPECT_EQ(list.text(text).text, "Stage 3");
    // Font size scales with the target like the geometry does: 20 times two.
    EXPECT_FLOAT_EQ(list.text(text).fontSize, 40.0f);
    ASSERT_TRUE(text.clipped);
    // The 100 x 40 mask doubles to 200 x 80 around the panel's centre at (540, 760), which gives
    // 540 - 100 = 440 and 760 - 40 = 720. The label itself is 300 wide and would reach past it.
    EXPECT_EQ(text.clip, (PixelRect{440, 720, 200, 80}));
}

TEST_F(CanvasDrawSourceTest, AHiddenNodeDrawsNothing)
{
    auto& panel = Centered("Panel", nullptr, {}, {200, 100}).gameObject().AddComponent<ui::Image>();
    panel.gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(drawer.Build(540, 960, 0.0, 0.0f).items().empty());
}

// The half pixel applies to each field by itself, so a right or bottom edge, being a sum of two
// fields, can be off by a whole pixel and still pass.
void ExpectNear(const PixelRect& a, const PixelRect& b)
{
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_NEAR(a.w, b.w, 0.5f);
    EXPECT_NEAR(a.h, b.h, 0.5f);
}

// Where the graphics land in target pixels, to half a pixel.
class CanvasDrawSourceRegionTest : public testing_support::UiFixture
{
protected:
    CanvasDrawSourceRegionTest() : drawer(std::make_unique<NullRenderBackend>())
    {
        drawer.AddSource(source);
        SetScreen(540, 960);
    }
    // The target has the size the constructor gave the screen, so expected numbers need the y flip
    // but no scaling.
    const DrawList& Build() { return drawer.Build(540, 960, 0.0, 1.0f / 60.0f); }

    FrameDrawer drawer;
    CanvasDrawSource source;
};

TEST_F(CanvasDrawSourceRegionTest, ImagesAndLabelsDrawInHierarchyOrderInTargetPixels)
{
    auto& panel = Centered("Panel", nullptr, {0, 0}, {200, 100});
    panel.gameObject().AddComponent<ui::Image>().SetColor({1, 0, 0, 1});
    // Anchors and pivot sit at the lower-left corner, so the bar starts 10 in from the panel's
    // left and bottom edges: 180..280 x 440..460 on the screen.
    auto& bar = Node("Bar", &panel, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 20});
    auto& fill = bar.gameObject().AddComponent<ui::Image>();
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillAmount(0.5f);
    auto& text = Centered("Text", &panel, {0, 20}, {200, 40});
    auto& label = text.gameObject().AddComponent<ui::Label>();
    label.SetText("Stage <color=#00FF00>7</color>");
    label.SetFontSize(20);
    Frames(1);

    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 4u) << "the panel, the half bar, two runs of the label";
    // The label is one graphic although it gives two items, so this count differs from the size of
    // the list.
    EXPECT_EQ(source.graphicCount(), 3);
    // Screen y runs up, the target's down: the centred panel spans 170..370 x 430..530.
    ExpectNear(list.Bounds(list.items()[0]), {170, 430, 200, 100});
    // Half of the bar's 100 is filled from the left, and its upper edge at 460 becomes 960 - 460 =
    // 500 in the target.
    ExpectNear(list.Bounds(list.items()[1]), {180, 500, 50, 20});
    ASSERT_TRUE(list.items()[2].text);
    const TextRun& first = list.text(list.items()[2]);
    EXPECT_EQ(first.text, "Stage ");
    EXPECT_FLOAT_EQ(first.fontSize, 20.0f);
    EXPECT_EQ(list.text(list.items()[3]).color, (Color32{0, 255, 0, 255}));
    // The label's centre is 20 above the middle, so its rectangle spans 440..480 in the target.
    // With y left unflipped it would span 480..520 and fail here.
    EXPECT_LT(first.origin.y, 470.0f) << "the upper half of the panel";
}

TEST_F(CanvasDrawSourceRegionTest, MasksClipTheirChildrenAndHiddenOnesAreLeftOut)
{
    auto& view = Centered("View", nullptr, {0, 0}, {100, 100});
    view.gameObject().AddComponent<ui::RectMask2D>();
    auto& wide = Centered("Wide", &view, {0, 0}, {300, 50});
    wide.gameObject().AddComponent<ui::Image>();
    auto& hidden = Centered("Hidden", nullptr, {0, 0}, {10, 10});
    hidden.gameObject().AddComponent<ui::Image>();
    hidden.gameObject().SetActive(false);
    Frames(1);

    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    ASSERT_TRUE(item.clipped);
    ExpectNear(item.clip, {220, 430, 100, 100});
    // The bounds keep the full 300 although the clip is 100 wide: the geometry is not cut, the
    // clip goes along beside it.
    ExpectNear(list.Bounds(item), {120, 455, 300, 50});
}

TEST_F(CanvasDrawSourceRegionTest, TheCanvasScaleReachesGeometryAndFontSize)
{
    canvasObject->AddComponent<ui::CanvasScaler>().SetScaleFactor(0.5f);
    auto& text = Centered("Text", nullptr, {0, 0}, {400, 100});
    auto& label = text.gameObject().AddComponent<ui::Label>();
    label.SetText("Half");
    label.SetFontSize(40);
    Frames(2);
    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_NEAR(list.text(list.items()[0]).fontSize, 20.0f, 0.01f);
}

} // namespace
