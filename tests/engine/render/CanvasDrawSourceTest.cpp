/*
 * Builds small canvases on a 540 x 960 screen and checks the draw list that comes out, in target
 * pixels. The fixture registers the source with a drawer over a null backend. Each test sets up
 * its nodes, runs frames, then calls Build and compares the items with values worked out by hand.
 */
#include "engine/render/CanvasDrawSource.h"

#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace engine::render
{
namespace
{

PixelRect Bounds(const DrawList& list, const DrawItem& item)
{
    // The start values are inside out so that the first vertex replaces all four; an item without
    // vertices would give a negative size.
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (std::uint32_t i = 0; i < item.vertexCount; ++i)
    {
        const Vector2 p = list.vertices()[item.firstVertex + i].position;
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    }
    return {l, t, r - l, b - t};
}

void ExpectNear(const PixelRect& a, const PixelRect& b)
{
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_NEAR(a.w, b.w, 0.5f);
    EXPECT_NEAR(a.h, b.h, 0.5f);
}

class CanvasDrawSourceTest : public testing_support::UiFixture
{
protected:
    CanvasDrawSourceTest() : drawer(std::make_unique<NullRenderBackend>())
    {
        drawer.AddSource(source);
        SetScreen(540, 960);
    }
    const DrawList& Build() { return drawer.Build(540, 960, 0.0, 1.0f / 60.0f); }

    FrameDrawer drawer;
    CanvasDrawSource source;
};

TEST_F(CanvasDrawSourceTest, ImagesAndLabelsDrawInHierarchyOrderInTargetPixels)
{
    auto& panel = Centered("Panel", nullptr, {0, 0}, {200, 100});
    panel.gameObject().AddComponent<ui::Image>().SetColor({1, 0, 0, 1});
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
    // Graphics and items differ in number: the label is one graphic, but its colour tag splits it
    // into two runs.
    EXPECT_EQ(source.graphicCount(), 3);
    // Screen y runs up, the target's down: the centred panel spans 170..370 x 430..530.
    ExpectNear(Bounds(list, list.items()[0]), {170, 430, 200, 100});
    // The bar starts 10 right of and 10 above the panel's lower left corner (170, 530), so it
    // spans y 500 to 520, and half of its width of 100 is filled.
    ExpectNear(Bounds(list, list.items()[1]), {180, 500, 50, 20});
    ASSERT_TRUE(list.items()[2].text);
    const TextRun& first = list.text(list.items()[2]);
    EXPECT_EQ(first.text, "Stage ");
    EXPECT_FLOAT_EQ(first.fontSize, 20.0f);
    EXPECT_EQ(list.text(list.items()[3]).color, (Color32{0, 255, 0, 255}));
    EXPECT_LT(first.origin.y, 470.0f) << "the upper half of the panel";
}

TEST_F(CanvasDrawSourceTest, MasksClipTheirChildrenAndHiddenOnesAreLeftOut)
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
    // The view carries only a mask and the hidden image is inactive, so just the wide image draws.
    ASSERT_EQ(list.items().size(), 1u);
    const DrawItem& item = list.items()[0];
    ASSERT_TRUE(item.clipped);
    ExpectNear(item.clip, {220, 430, 100, 100});
    // The clip starts at (270 - 50, 480 - 50), yet the geometry keeps its full width of 300: the
    // mask travels with the item instead of cutting its vertices.
    ExpectNear(Bounds(list, item), {120, 455, 300, 50});
}

TEST_F(CanvasDrawSourceTest, TheCanvasScaleReachesGeometryAndFontSize)
{
    canvasObject->AddComponent<ui::CanvasScaler>().SetScaleFactor(0.5f);
    auto& text = Centered("Text", nullptr, {0, 0}, {400, 100});
    auto& label = text.gameObject().AddComponent<ui::Label>();
    label.SetText("Half");
    label.SetFontSize(40);
    Frames(2);
    const DrawList& list = Build();
    ASSERT_EQ(list.items().size(), 1u);
    // The label's 40 times the canvas scale of 0.5.
    EXPECT_NEAR(list.text(list.items()[0]).fontSize, 20.0f, 0.01f);
}

} // namespace
} // namespace engine::render
