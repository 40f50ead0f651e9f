#include "engine/render/DrawList.h"

#include "engine/render/FrameDrawer.h"
#include "engine/render/NullRenderBackend.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace engine::render
{
namespace
{

DrawState At(SortKey key, TextureId texture = kNoTexture)
{
    return DrawState::Of(key, texture);
}

std::vector<int> Orders(const DrawList& list)
{
    std::vector<int> out;
    for (const DrawItem& item : list.items())
        out.push_back(item.key.order);
    return out;
}

TEST(DrawListTest, SortsByCameraLayerAndOrderAndKeepsTheAddingOrderOfEqualKeys)
{
    DrawList list;
    list.Reset(100, 100);
    list.AddRect(At({1, 0, 1}), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 2, 2}), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 1, 9}), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 1, 3}), {0, 0, 1, 1}, {});
    // Equal keys: a canvas's graphics in hierarchy order.
    list.AddRect(At({0, 1, 5}), {0, 0, 1, 1}, {1, 0, 0, 255});
    list.AddRect(At({0, 1, 5}), {0, 0, 1, 1}, {2, 0, 0, 255});
    list.Sort();
    EXPECT_EQ(Orders(list), (std::vector<int>{3, 5, 5, 9, 2, 1}));
    EXPECT_EQ(list.vertices()[list.items()[1].firstVertex].color.r, 1);
    EXPECT_EQ(list.vertices()[list.items()[2].firstVertex].color.r, 2);
}

TEST(DrawListTest, OneBatchPerRunOfTheSameTextureBlendAndClip)
{
    DrawList list;
    list.Reset(100, 100);
    list.AddRect(At({0, 0, 0}, 1), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 0, 1}, 1), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 0, 2}, 2), {0, 0, 1, 1}, {}); // new texture
    DrawState added = At({0, 0, 3}, 2);
    added.blend = BlendMode::Add;
    list.AddRect(added, {0, 0, 1, 1}, {}); // new blend
    DrawState clipped = At({0, 0, 4}, 2);
    clipped.clipped = true;
    clipped.clip = {0, 0, 10, 10};
    list.AddRect(clipped, {0, 0, 1, 1}, {});
    list.AddRect(clipped, {0, 0, 1, 1}, {}); // same clip: same batch
    TextRun run;
    run.text = "a";
    list.AddText(At({0, 0, 5}), run);
    list.AddText(At({0, 0, 6}), run); // glyphs share the atlas
    list.Sort();
    ASSERT_EQ(list.batches().size(), 5u);
    EXPECT_EQ(list.batches()[0].itemCount, 2u);
    EXPECT_EQ(list.batches()[3].itemCount, 2u);
    EXPECT_EQ(list.batches()[4].itemCount, 2u);
    EXPECT_EQ(list.items()[7].texture, kGlyphAtlas);
}

// Panels and their labels: untextured items and glyph-atlas text share one call (the atlas has a
// white texel); an image between them starts a new one.
TEST(DrawListTest, UntexturedItemsAndTextShareOneBatchFromTheAtlas)
{
    DrawList list;
    list.Reset(100, 100);
    TextRun run;
    run.text = "a";
    list.AddRect(At({0, 0, 0}), {0, 0, 1, 1}, {});
    list.AddText(At({0, 0, 1}), run);
    list.AddRect(At({0, 0, 2}), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 0, 3}, 4), {0, 0, 1, 1}, {}); // an image
    list.AddRect(At({0, 0, 4}), {0, 0, 1, 1}, {});
    list.AddRect(At({0, 0, 5}), {0, 0, 1, 1}, {}); // untextured alone: no atlas needed
    list.Sort();
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].itemCount, 3u);
    EXPECT_EQ(list.batches()[0].texture, kGlyphAtlas);
    EXPECT_EQ(list.batches()[1].texture, 4u);
    EXPECT_EQ(list.batches()[2].itemCount, 2u);
    EXPECT_EQ(list.batches()[2].texture, kNoTexture);
}

TEST(DrawListTest, CarriesMaterialFloatsWithTheirItem)
{
    DrawList list;
    list.Reset(10, 10);
    const MaterialFloat fade[] = {{7, 0.25f}, {9, 1.5f}};
    DrawState state = At({0, 0, 1});
    state.material = fade;
    list.AddRect(At({0, 0, 2}), {0, 0, 1, 1}, {});
    list.AddRect(state, {0, 0, 1, 1}, {});
    list.Sort();
    ASSERT_EQ(list.material(list.items()[0]).size(), 2u);
    EXPECT_EQ(list.material(list.items()[0])[1].value, 1.5f);
    EXPECT_TRUE(list.material(list.items()[1]).empty());
}

// A source with its own camera: a canvas-like source needs nothing more.
class CanvasSource final : public DrawSource
{
public:
    void AddCameras(DrawContext& context) override
    {
        CameraView view;
        view.depth = 5;
        view.clear = true;
        view.background = Color::black();
        context.cameras.push_back(view);
    }
    void Collect(DrawContext& context) override
    {
        seenScale = context.referenceScale;
        context.list.AddRect(DrawState::Of({5, 4, 0}), {10, 10, 20, 20}, {});
        TextRun label;
        label.text = "Stage 1";
        context.list.AddText(DrawState::Of({5, 4, 1}), label);
    }
    float seenScale = 0;
};

// A plain opaque rectangle over the whole target (a screen's cover, as the canvas gives it: two
// triangles of their own corners) hides what is under it: those items are left out, and what they
// do no longer changes the fingerprint. Anything less hides nothing.
TEST(DrawListTest, APlainOpaqueCoverOverTheWholeTargetLeavesOutWhatIsUnderIt)
{
    const Color32 night{5, 5, 10, 255};
    auto canvasQuad = [](float x0, float y0, float x1, float y1, Color32 c)
    {
        return std::vector<Vertex>{{{x0, y1}, c, {0, 1}}, {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}},
                                   {{x0, y1}, c, {0, 1}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}};
    };
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    struct Case
    {
        const char* what;
        std::vector<Vertex> cover;
        TextureId texture;
        bool hides;
    };
    const std::vector<Case> cases{
        {"the whole target, opaque", canvasQuad(-10, -10, 110, 210, night), kNoTexture, true},
        {"translucent", canvasQuad(0, 0, 100, 200, {5, 5, 10, 250}), kNoTexture, false},
        {"a picture", canvasQuad(0, 0, 100, 200, night), 3, false},
        {"short of the bottom", canvasQuad(0, 0, 100, 199, night), kNoTexture, false},
        {"one half twice",
         {{{0, 200}, night, {}},
          {{0, 0}, night, {}},
          {{100, 0}, night, {}},
          {{0, 200}, night, {}},
          {{0, 0}, night, {}},
          {{100, 0}, night, {}}},
         kNoTexture,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::uint64_t prints[2] = {};
        for (int run = 0; run < 2; ++run)
        {
            DrawList list;
            list.Reset(100, 200);
            // Under the cover: a battle that moves from one frame to the next.
            list.AddRect(At({0, 0, 0}), {10.0f + static_cast<float>(run), 10, 20, 20}, {200, 0, 0, 255});
            list.AddTriangles(At({0, 0, 1}, c.texture), c.cover, six);
            // Over it: the clock.
            list.AddRect(At({0, 0, 2}), {40, 90, 20, 20}, {255, 255, 255, 255});
            list.Sort();
            EXPECT_EQ(Orders(list), c.hides ? std::vector<int>({1, 2}) : std::vector<int>({0, 1, 2}));
            prints[run] = list.Fingerprint();
        }
        EXPECT_EQ(prints[0] == prints[1], c.hides) << "what moved under it";
    }
}

TEST(FrameDrawerTest, SourcesAddCamerasAndItemsAndTheBackEndDrawsOneCallPerBatch)
{
    auto backend = std::make_unique<NullRenderBackend>();
    NullRenderBackend& null = *backend;
    FrameDrawer drawer(std::move(backend));
    CanvasSource canvas;
    drawer.AddSource(canvas);
    drawer.Draw(1080, 1920, 0.0, 0.0f);
    EXPECT_EQ(canvas.seenScale, 2.0f);
    ASSERT_EQ(drawer.cameras().size(), 1u);
    // The camera's clear, the rectangle and the text: one call, the atlas serving all three.
    EXPECT_EQ(null.drawCalls(), 1);
    EXPECT_EQ(null.texts(), std::vector<std::string>{"Stage 1"});
    drawer.RemoveSource(canvas);
    drawer.Draw(540, 960, 0.0, 0.0f);
    EXPECT_EQ(null.drawCalls(), 0);
}

} // namespace
} // namespace engine::render
