#include "engine/render/CanvasDrawSource.h"

#include "UiFixture.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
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
        // A PNG header is all the drawing reads of an image before a back end decodes it.
        std::string png = "\x89PNG\r\n\x1a\n";
        png += std::string("\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 16);
        assets.Write("UI/Panel.png", png);
        Resources::SetRoot(assets.Path());
        drawer.AddSource(canvases);
    }

    testing_support::TempDir assets;
    CanvasDrawSource canvases;
    FrameDrawer drawer{std::make_unique<NullRenderBackend>()};
};

TEST_F(CanvasDrawSourceTest, GraphicsDrawInHierarchyOrderWithTheirSpriteClipTextAndMaterial)
{
    auto& panel = Centered("Panel", nullptr, {0, 100}, {200, 100}).gameObject().AddComponent<ui::Image>();
    panel.SetSprite("UI/Panel");
    panel.SetColor({1, 0, 0, 1});
    panel.material().SetFloat("_FadeAmount", 0.5f);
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
    ASSERT_EQ(list.material(image).size(), 1u);
    EXPECT_EQ(list.material(image)[0].property, Renderer::PropertyToID("_FadeAmount"));

    const DrawItem& text = list.items()[1];
    ASSERT_TRUE(text.text);
    EXPECT_EQ(list.text(text).text, "Stage 3");
    EXPECT_FLOAT_EQ(list.text(text).fontSize, 40.0f);
    ASSERT_TRUE(text.clipped);
    EXPECT_EQ(text.clip, (PixelRect{440, 720, 200, 80}));
}

TEST_F(CanvasDrawSourceTest, AHiddenNodeDrawsNothing)
{
    auto& panel = Centered("Panel", nullptr, {}, {200, 100}).gameObject().AddComponent<ui::Image>();
    panel.gameObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(drawer.Build(540, 960, 0.0, 0.0f).items().empty());
}

} // namespace
