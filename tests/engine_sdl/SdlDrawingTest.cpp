#include "engine/Resources.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ImageMesh.h"
#include "engine/sdl/SdlFontChain.h"
#include "engine/sdl/SdlImage.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine
{
namespace
{
using namespace render;

TEST(SdlFontChainTest, MetricsComeFromTheFontsAndAgreeWithTheLayout)
{
    SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    EXPECT_GT(fonts.LineHeight(20), fonts.Ascent(20));
    EXPECT_GT(fonts.Ascent(20), 10.0f);
    const float one = fonts.MeasureWidth("Stage", 20), two = fonts.MeasureWidth("Stage Stage", 20);
    EXPECT_GT(two, 2 * one);
    EXPECT_NEAR(fonts.MeasureWidth("Stage", 40), 2 * one, 2.0f);
    std::vector<SdlFontChain::PlacedGlyph> glyphs;
    EXPECT_FLOAT_EQ(fonts.Layout("Stage", 20, glyphs), one);
    EXPECT_EQ(glyphs.size(), 5u);
}

// The layout kit makes every label box hold one line of `LINE` times its font size: the tallest
// line of any font of the chain (a Korean or Chinese line is taller than a Latin one) at every size
// a layout uses must fit it.
TEST(SdlFontChainTest, TheLayoutKitsLineHoldsALineOfEveryFontOfTheChain)
{
    std::ifstream in(std::string(IDLERPG_SOURCE_ASSETS) + "/../tools/ui/uikit.py");
    std::stringstream kit;
    kit << in.rdbuf();
    std::smatch found;
    const std::string text = kit.str();
    ASSERT_TRUE(std::regex_search(text, found, std::regex("\\nLINE = ([0-9.]+)\\n"))) << "uikit.py sets LINE";
    const double line = std::stod(found[1].str());
    SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    ASSERT_EQ(fonts.files().size(), 2u);
    for (int font = 0; font < 2; ++font)
        for (int size = 16; size <= 240; ++size)
        {
            TTF_Font* f = fonts.Font(font, size);
            ASSERT_NE(f, nullptr);
            EXPECT_LE(TTF_FontLineSkip(f), std::ceil(size * line)) << fonts.files()[font] << " at " << size;
        }
    // The chain measures lines by its first font: the kit's boxes hold them with room to spare.
    EXPECT_LE(fonts.LineHeight(90), std::ceil(90 * line));
}

TEST(SdlFontChainTest, EachScriptComesFromAFontThatHasItAndAGlyphNoneHasIsReported)
{
    SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    ASSERT_EQ(fonts.files().size(), 2u) << "DejaVu Sans and Noto Sans CJK are both installed";
    std::vector<SdlFontChain::PlacedGlyph> glyphs;
    fonts.Layout("A▲▼∞▶", 20, glyphs);
    for (const auto& g : glyphs)
        EXPECT_EQ(g.font, 0) << "U+" << std::hex << static_cast<std::uint32_t>(g.codePoint);
    fonts.Layout("전설レア傳說传说", 20, glyphs);
    ASSERT_EQ(glyphs.size(), 8u);
    for (const auto& g : glyphs)
        EXPECT_EQ(g.font, 1);
    EXPECT_TRUE(fonts.missingGlyphs().empty());

    fonts.Layout("a\xF4\x8F\xBF\xBD"
                 "b",
                 20, glyphs); // U+10FFFD: in no font
    EXPECT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(fonts.missingGlyphs(), (std::set<char32_t>{0x10FFFD}));
    EXPECT_FALSE(fonts.HasGlyph(0x10FFFD));
}

class Picture final : public DrawSource
{
public:
    void AddCameras(DrawContext& context) override
    {
        CameraView view;
        view.clear = true;
        view.background = {0, 0, 1, 1};
        context.cameras.push_back(view);
    }
    void Collect(DrawContext& context) override
    {
        context.list.AddRect(DrawState::Of({0, 1, 0}), {10, 10, 40, 20}, {255, 0, 0, 255});
        DrawState clipped = DrawState::Of({0, 1, 1});
        clipped.clipped = true;
        clipped.clip = {60, 10, 20, 20};
        context.list.AddRect(clipped, {55, 0, 100, 100}, {0, 255, 0, 255});
        TextRun run;
        run.text = "HP ▲ 전설";
        run.fontSize = 24;
        run.origin = {4, 80};
        run.color = {255, 255, 255, 255};
        run.outlineWidth = 2;
        context.list.AddText(DrawState::Of({0, 2, 0}), run);
    }
};

// A rectangle that can move.
class Block final : public DrawSource
{
public:
    void AddCameras(DrawContext&) override {}
    void Collect(DrawContext& context) override
    {
        context.list.AddRect(DrawState::Of({0, 1, 0}), {x, 10, 40, 20}, {255, 0, 0, 255});
    }
    float x = 10;
};

// A window keeps showing its last frame, so one like it costs only its build: it is drawn when
// something moved, and not again until then.
TEST(SdlWindowTest, AFrameIsDrawnOnlyWhenItDiffersFromTheOneOnScreen)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = SdlWindow::Open("frames", 90, 160, error);
    if (!window)
        GTEST_SKIP() << "no window here: " << error;
    SdlFontChain fonts;
    ASSERT_TRUE(fonts.Open(error)) << error;
    FrameDrawer drawer(window->MakeBackend(fonts));
    Block block;
    drawer.AddSource(block);
    EXPECT_TRUE(window->DrawFrame(drawer, 0, 0)) << "the first frame";
    EXPECT_FALSE(window->DrawFrame(drawer, 0, 0)) << "nothing moved";
    block.x = 12;
    EXPECT_TRUE(window->DrawFrame(drawer, 0, 0)) << "the block moved";
    EXPECT_FALSE(window->DrawFrame(drawer, 0, 0));
    drawer.RemoveSource(block);
}

TEST(SdlRenderBackendTest, DrawsTheListIntoTheGameAreaWithItsClipsAndText)
{
    SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    // A wide surface: the portrait game area sits in the middle with bars either side.
    auto surface = SdlWindow::OpenOffscreen(360, 160, error);
    ASSERT_TRUE(surface) << error;
    const PixelRect area = surface->gameArea();
    EXPECT_EQ(area, (PixelRect{135, 0, 90, 160}));
    FrameDrawer drawer(surface->MakeBackend(fonts));
    Picture picture;
    drawer.AddSource(picture);
    surface->DrawFrame(drawer, 0, 0);
    EXPECT_EQ(drawer.backend().drawCalls(), 3); // clear and rect share a batch; the clip; the text

    testing_support::TempDir folder;
    const std::string file = (folder.Path() / "shot.png").string();
    ASSERT_TRUE(surface->SavePng(file, error)) << error;
    if (const char* keep = std::getenv("IDLERPG_KEEP_PICTURES"))
        surface->SavePng(std::string(keep) + "/backend.png", error);
    SdlImage image;
    ASSERT_TRUE(image.Load(file, error)) << error;
    auto at = [&](int x, int y) { return image.At(static_cast<int>(area.x) + x, y); };
    EXPECT_EQ(image.At(5, 5).b, 0) << "bars are black";
    EXPECT_EQ(at(2, 2).b, 255);
    EXPECT_EQ(at(20, 20).r, 255);
    EXPECT_EQ(at(20, 20).b, 0);
    EXPECT_EQ(at(70, 20).g, 255);
    EXPECT_EQ(at(57, 20).g, 0) << "left of the clip";
    EXPECT_EQ(at(85, 20).g, 0) << "right of the clip";
    EXPECT_EQ(at(70, 5).g, 0) << "above the clip";
    EXPECT_EQ(image.At(static_cast<int>(area.right()) + 5, 20).g, 0) << "nothing spills into the bars";
    int bright = 0, dark = 0;
    for (int y = 56; y < 86; ++y)
        for (int x = 10; x < 90; ++x)
        {
            const auto p = at(x, y);
            bright += p.r > 200 && p.g > 200 && p.b > 200;
            dark += p.r < 40 && p.g < 40 && p.b < 40; // the outline
        }
    EXPECT_GT(bright, 40);
    EXPECT_GT(dark, 40);
}

// A panel, its label and a badge: one call from the glyph atlas, the plain shapes from its white
// texel in their exact colours, as the split calls of the software renderer draw them.
TEST(SdlRenderBackendTest, PlainShapesAndTextShareOneCallWithTheSamePixels)
{
    SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    class Panel final : public DrawSource
    {
    public:
        void AddCameras(DrawContext&) override {}
        void Collect(DrawContext& context) override
        {
            context.list.AddRect(DrawState::Of({0, 0, 0}), {0, 0, 90, 160}, {30, 40, 70, 255});
            context.list.AddRect(DrawState::Of({0, 0, 1}), {10, 10, 70, 60}, {200, 60, 40, 255});
            TextRun run;
            run.text = "Lv.1";
            run.fontSize = 20;
            run.origin = {14, 40};
            run.color = {255, 255, 255, 255};
            context.list.AddText(DrawState::Of({0, 0, 2}), run);
            context.list.AddRect(DrawState::Of({0, 0, 3}), {20, 100, 30, 30}, {40, 200, 90, 128});
        }
    };
    std::vector<SdlImage> shots;
    for (const bool oneCall : {true, false})
    {
        auto surface = SdlWindow::OpenOffscreen(90, 160, error);
        ASSERT_TRUE(surface) << error;
        auto backend = surface->MakeBackend(fonts);
        auto* sdl = dynamic_cast<SdlRenderBackend*>(backend.get());
        ASSERT_NE(sdl, nullptr);
        sdl->SetMixedRunsInOneCall(oneCall);
        FrameDrawer drawer(std::move(backend));
        Panel panel;
        drawer.AddSource(panel);
        surface->DrawFrame(drawer, 0, 0);
        EXPECT_EQ(drawer.list().batches().size(), 1u);
        EXPECT_EQ(drawer.backend().drawCalls(), oneCall ? 1 : 3);
        testing_support::TempDir folder;
        const std::string file = (folder.Path() / "shot.png").string();
        ASSERT_TRUE(surface->SavePng(file, error)) << error;
        ASSERT_TRUE(shots.emplace_back().Load(file, error)) << error;
    }
    const auto same = [](SdlImage::Pixel a, SdlImage::Pixel b)
    { return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1; };
    const auto exactly = [](SdlImage::Pixel p, int r, int g, int b)
    { return std::abs(p.r - r) <= 1 && std::abs(p.g - g) <= 1 && std::abs(p.b - b) <= 1; };
    EXPECT_TRUE(exactly(shots[0].At(5, 150), 30, 40, 70));
    EXPECT_TRUE(exactly(shots[0].At(70, 60), 200, 60, 40));
    int differing = 0, text = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 90; ++x)
        {
            differing += !same(shots[0].At(x, y), shots[1].At(x, y));
            const auto p = shots[0].At(x, y);
            text += p.r > 230 && p.g > 230 && p.b > 230;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(text, 20) << "the label shows";
}

// Pictures written into a folder of their own, which the resources read from during the test.
class SdlPictureTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fonts.Open(error)) << error;
        Resources::SetRoot(assets.Path());
    }
    void TearDown() override { Resources::SetRoot(root_); }

    SdlFontChain fonts;
    std::string error;
    testing_support::TempDir assets;

private:
    std::filesystem::path root_ = Resources::Root();
};

// Pictures are shown larger and smaller than their pixels (the UI kit is drawn for a 1080-wide
// screen and shown at half that on a 540-wide one), so they are filtered: a picture of one dark and
// one light pixel stretched across a row shades from one to the other, where unfiltered it would
// jump at its middle. The software renderer that draws the screenshots does so for an opaque copy, a
// blended picture and a tinted one alike.
TEST_F(SdlPictureTest, PicturesDrawnAtAnotherSizeAreFiltered)
{
    struct Case
    {
        const char* what;
        Uint8 alpha;
        Color32 tint;
    };
    const Case cases[] = {{"opaque", 255, {255, 255, 255, 255}},
                          {"blended", 160, {255, 255, 255, 255}},
                          {"tinted", 255, {255, 255, 255, 200}}};
    for (const Case& c : cases)
    {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(pixels, nullptr);
        auto* row = static_cast<Uint32*>(pixels->pixels);
        row[0] = (Uint32{c.alpha} << 24) | 0x000000;
        row[1] = (Uint32{c.alpha} << 24) | 0xF0F0F0;
        const std::string name = std::string(c.what) + ".png";
        ASSERT_EQ(IMG_SavePNG(pixels, (assets.Path() / name).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(pixels);

        auto surface = SdlWindow::OpenOffscreen(90, 160, error);
        ASSERT_TRUE(surface) << error;
        FrameDrawer drawer(surface->MakeBackend(fonts));
        class Stretched final : public DrawSource
        {
        public:
            Stretched(std::string picture, Color32 tint) : picture_(std::move(picture)), tint_(tint) {}
            void AddCameras(DrawContext&) override {}
            void Collect(DrawContext& context) override
            {
                const TextureId id = context.textures.Find(picture_);
                context.list.AddRect(DrawState::Of({0, 0, 0}, id), {5, 20, 80, 20}, tint_);
            }

        private:
            std::string picture_;
            Color32 tint_;
        } stretched(name, c.tint);
        drawer.AddSource(stretched);
        surface->DrawFrame(drawer, 0, 0);
        const std::string file = (assets.Path() / (std::string(c.what) + "-shot.png")).string();
        ASSERT_TRUE(surface->SavePng(file, error)) << error;
        SdlImage shot;
        ASSERT_TRUE(shot.Load(file, error)) << error;
        std::set<int> shades;
        int previous = -1;
        bool rising = true;
        for (int x = 5; x < 85; ++x)
        {
            const int green = shot.At(x, 30).g;
            shades.insert(green);
            rising = rising && green >= previous;
            previous = green;
        }
        EXPECT_GE(shades.size(), 20u) << c.what << ": " << shades.size() << " shades across the row";
        EXPECT_TRUE(rising) << c.what;
        drawer.RemoveSource(stretched);
    }
}

// The software renderer that draws the screenshots maps a texel with a 32-bit product of the texel
// and the triangle's size: a large picture over a large triangle overflowed it and read memory
// outside the picture, a different garbage each run. A dim overlay of 720x1280 over a 540x960
// screen, a map of 1980x930 stretched past a 1080x1920 screen (both as the canvas gives them: two
// triangles of their own corners) and a plain triangle of a large picture are each drawn whole, in
// the colour they give, and the same in every drawing.
TEST_F(SdlPictureTest, LargePicturesOverLargeTrianglesAreDrawnWholeAndTheSameEveryTime)
{
    struct Case
    {
        const char* what;
        int screenWidth, screenHeight;
        int pictureWidth, pictureHeight;
        Uint32 picture; // ARGB of every pixel
        Color32 tint;
        std::vector<Vertex> corners; // triangles, three corners each
        int r, g, b;                 // over the grey backdrop
    };
    const Color32 white{255, 255, 255, 255};
    const Color32 dim{0, 0, 0, 153};
    auto uiQuad = [](float x0, float y0, float x1, float y1, Color32 c)
    {
        // The canvas's order: bottom left, top left, top right; bottom left, top right, bottom right.
        return std::vector<Vertex>{{{x0, y1}, c, {0, 1}}, {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}},
                                   {{x0, y1}, c, {0, 1}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}};
    };
    const Case cases[] = {
        {"dim overlay", 540, 960, 720, 1280, 0xFFFFFFFF, dim, uiQuad(0, 0, 540, 960, dim), 80, 80, 80},
        {"stretched map", 1080, 1920, 1980, 930, 0xFF28A03C, white, uiQuad(-420, -250, 1500, 2170, white), 40,
         160, 60},
        {"triangle",
         1080,
         1920,
         2048,
         2048,
         0xFF28A03C,
         white,
         {{{0, 0}, white, {0, 0}}, {{1080, 0}, white, {1, 0}}, {{0, 1920}, white, {0, 1}}},
         40,
         160,
         60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SDL_Surface* pixels =
            SDL_CreateRGBSurfaceWithFormat(0, c.pictureWidth, c.pictureHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(pixels, nullptr);
        SDL_FillRect(pixels, nullptr, c.picture);
        const std::string name = std::string(c.what) + ".png";
        ASSERT_EQ(IMG_SavePNG(pixels, (assets.Path() / name).string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(pixels);

        class Picture final : public DrawSource
        {
        public:
            Picture(std::string picture, const std::vector<Vertex>& corners)
                : picture_(std::move(picture)), corners_(corners)
            {
            }
            void AddCameras(DrawContext& context) override
            {
                CameraView view;
                view.clear = true;
                view.background = {0.784f, 0.784f, 0.784f, 1}; // 200
                context.cameras.push_back(view);
            }
            void Collect(DrawContext& context) override
            {
                std::vector<int> indices(corners_.size());
                for (std::size_t i = 0; i < indices.size(); ++i)
                    indices[i] = static_cast<int>(i);
                context.list.AddTriangles(DrawState::Of({0, 1, 0}, context.textures.Find(picture_)), corners_,
                                          indices);
            }

        private:
            std::string picture_;
            std::vector<Vertex> corners_;
        } picture(name, c.corners);

        std::string drawn[2];
        SdlImage shot;
        for (std::string& bytes : drawn)
        {
            auto surface = SdlWindow::OpenOffscreen(c.screenWidth, c.screenHeight, error);
            ASSERT_TRUE(surface) << error;
            FrameDrawer drawer(surface->MakeBackend(fonts));
            drawer.AddSource(picture);
            surface->DrawFrame(drawer, 0, 0);
            drawer.RemoveSource(picture);
            const std::string file = (assets.Path() / (std::string(c.what) + "-shot.png")).string();
            ASSERT_TRUE(surface->SavePng(file, error)) << error;
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
            ASSERT_TRUE(shot.Load(file, error)) << error;
        }
        EXPECT_EQ(drawn[0], drawn[1]) << "two drawings of the same list";
        int wrong = 0;
        for (int y = 0; y < c.screenHeight; ++y)
            for (int x = 0; x < c.screenWidth; ++x)
            {
                // The plain triangle covers the top left half; a row of pixels on its edge may go either way.
                const float across = static_cast<float>(x) / static_cast<float>(c.screenWidth) +
                                     static_cast<float>(y) / static_cast<float>(c.screenHeight);
                if (c.corners.size() == 3 && across > 0.99f)
                    continue;
                const auto p = shot.At(x, y);
                wrong += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) > 6;
            }
        EXPECT_EQ(wrong, 0) << "pixels not in the picture's colour";
    }
}

// SDL's software renderer stretches a tinted or blended picture into a fresh buffer each time it
// draws one; the backend keeps each stretched rectangle at its size instead. A nine-sliced, half
// transparent panel drawn from the kept copies has the very pixels of SDL's own drawing as its tint
// and size change; a copy is made once for a part of a picture at a size, and one a frame no longer
// draws is let go, so a panel that grows frame after frame keeps no more than it draws.
TEST_F(SdlPictureTest, StretchedPicturesAreKeptAtTheSizeTheyAreDrawnAndLetGoWhenNotDrawn)
{
    constexpr int kSide = 12;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(pixels, nullptr);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            static_cast<Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x] =
                (Uint32(100 + 12 * y) << 24) | (Uint32(20 * x) << 16) | (Uint32(20 * y) << 8) | 0x40;
    ASSERT_EQ(IMG_SavePNG(pixels, (assets.Path() / "panel.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(pixels);

    class Panel final : public DrawSource
    {
    public:
        float width = 0;
        Color32 tint{};
        void AddCameras(DrawContext& context) override
        {
            CameraView view;
            view.clear = true;
            view.background = {0.3f, 0.5f, 0.7f, 1};
            context.cameras.push_back(view);
        }
        void Collect(DrawContext& context) override
        {
            ImageMesh::Sliced(context.list, DrawState::Of({0, 0, 0}, context.textures.Find("panel.png")),
                              {5, 20, width, 50}, kSide, kSide, {4, 4, 4, 4}, 1.0f, tint);
        }
    };
    // One drawing keeps its stretched copies, the other draws as SDL does.
    struct Drawing
    {
        std::unique_ptr<SdlWindow> surface;
        SdlRenderBackend* backend = nullptr;
        std::unique_ptr<FrameDrawer> drawer;
        Panel panel;
    } drawings[2];
    for (int i = 0; i < 2; ++i)
    {
        Drawing& d = drawings[i];
        d.surface = SdlWindow::OpenOffscreen(90, 160, error);
        ASSERT_TRUE(d.surface) << error;
        auto backend = d.surface->MakeBackend(fonts);
        d.backend = dynamic_cast<SdlRenderBackend*>(backend.get());
        ASSERT_NE(d.backend, nullptr);
        d.backend->SetKeepStretchedCopies(i == 0);
        d.drawer = std::make_unique<FrameDrawer>(std::move(backend));
        d.drawer->AddSource(d.panel);
    }
    const auto draw = [&](float width, Color32 tint, int& differing)
    {
        SdlImage shots[2];
        for (int i = 0; i < 2; ++i)
        {
            drawings[i].panel.width = width;
            drawings[i].panel.tint = tint;
            drawings[i].surface->DrawFrame(*drawings[i].drawer, 0, 0);
            const std::string file = (assets.Path() / "panel-shot.png").string();
            ASSERT_TRUE(drawings[i].surface->SavePng(file, error)) << error;
            ASSERT_TRUE(shots[i].Load(file, error)) << error;
        }
        differing = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 90; ++x)
            {
                const auto a = shots[0].At(x, y), b = shots[1].At(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
    };
    // Eight of the nine parts stretch: SDL takes the far corners' texels a texel wider than drawn.
    struct Frame
    {
        const char* what;
        float width;
        Color32 tint;
        int made; // copies made so far
    };
    const Frame frames[] = {
        {"first drawing", 80, {255, 255, 255, 200}, 8},
        {"another tint", 80, {200, 120, 60, 255}, 8},
        {"narrower: the top, the bottom and the centre anew", 60, {200, 120, 60, 255}, 11},
        {"blended more", 60, {255, 255, 255, 90}, 11},
        {"back to the first width", 80, {255, 255, 255, 200}, 14},
    };
    SdlRenderBackend& kept = *drawings[0].backend;
    for (const Frame& f : frames)
    {
        SCOPED_TRACE(f.what);
        int differing = -1;
        draw(f.width, f.tint, differing);
        EXPECT_EQ(differing, 0) << "pixels unlike SDL's own stretch";
        EXPECT_EQ(kept.stretchedCopiesMade(), f.made);
        EXPECT_EQ(kept.keptStretchedCopies(), 8);
    }
    EXPECT_EQ(drawings[1].backend->keptStretchedCopies(), 0);
    // Opening: one pixel wider each frame.
    for (int width = 10; width <= 84; ++width)
    {
        int differing = -1;
        draw(static_cast<float>(width), {255, 255, 255, 200}, differing);
        EXPECT_EQ(differing, 0) << width;
        EXPECT_LE(kept.keptStretchedCopies(), 8) << width;
        EXPECT_LE(kept.keptStretchedPixels(), static_cast<long long>(width) * 50) << width;
    }
    for (Drawing& d : drawings)
        d.drawer->RemoveSource(d.panel);
}

} // namespace
} // namespace engine
