/*
 * Builds the gallery from a JSON template, lets the engine run two frames, draws its canvases off
 * screen and compares the saved picture with the golden pixel by pixel. A manual clock with a
 * fixed step of 1/60 second keeps the layout the same from run to run. The same font chain
 * measures the labels and draws the text, so measured and drawn sizes agree.
 */
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/render/CanvasDrawSource.h"
#include "engine/render/FrameDrawer.h"
#include "engine/sdl/SdlFontChain.h"
#include "engine/sdl/SdlImage.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace engine
{
namespace
{

// The screen with every widget kind, drawn by the software renderer at 540x960, against its golden
// picture. IDLERPG_UPDATE_GOLDEN=1 rewrites the golden from this run instead of comparing.
TEST(WidgetGalleryGoldenTest, TheScreenWithEveryWidgetKindMatchesItsGolden)
{
    SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;
    ui::Label::SetFontMetrics(&fonts);
    {
        // The inner block destroys the engine and the surface while the font chain they use still
        // exists.
        Engine engine(std::make_unique<ManualClock>(1.0 / 60.0));
        Input::Reset();
        ComponentRegistry::RegisterEngineComponents();
        std::ifstream in(std::filesystem::path(IDLERPG_TEST_FIXTURES) / "ui/WidgetGallery.json");
        std::stringstream text;
        text << in.rdbuf();
        auto loaded = Template::Parse(text.str(), "ui/WidgetGallery");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        GameObject& gallery = loaded.value->Instantiate();
        Input::SetScreenSize(540, 960);
        gallery.GetComponent<ui::CanvasScaler>()->SetScaleFactor(0.5f);
        engine.RunFrames(2);

        auto surface = SdlWindow::OpenOffscreen(540, 960, error);
        ASSERT_TRUE(surface) << error;
        render::FrameDrawer drawer(surface->MakeBackend(fonts));
        render::CanvasDrawSource canvases;
        drawer.AddSource(canvases);
        surface->DrawFrame(drawer, 0, 0);

        const std::string golden = std::string(IDLERPG_TEST_FIXTURES) + "/ui/WidgetGallery.png";
        // Only the variable's presence counts, so even an empty value or 0 rewrites the golden.
        // The skip keeps such a run from being reported as a passed comparison.
        if (std::getenv("IDLERPG_UPDATE_GOLDEN"))
        {
            ASSERT_TRUE(surface->SavePng(golden, error)) << error;
            GTEST_SKIP() << "wrote " << golden;
        }
        // The fresh picture also goes through a PNG file, so both sides are decoded by the same
        // loader.
        testing_support::TempDir folder;
        const std::string file = (folder.Path() / "gallery.png").string();
        ASSERT_TRUE(surface->SavePng(file, error)) << error;
        SdlImage got, want;
        ASSERT_TRUE(got.Load(file, error)) << error;
        ASSERT_TRUE(want.Load(golden, error)) << error;
        // The loop below takes its bounds from the new picture alone, so the sizes must match
        // before the golden is read with them.
        ASSERT_EQ(got.width(), want.width());
        ASSERT_EQ(got.height(), want.height());
        // A few pixels may move with the font build's hinting; a widget that moves or changes
        // colour shows as thousands.
        int differ = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
            {
                const auto a = got.At(x, y), b = want.At(x, y);
                // Adds 1 when the summed red, green and blue differences exceed 48; alpha is
                // ignored. Differences of 16, 16 and 16 do not count, 17, 16 and 16 do.
                differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 48;
            }
        // At 540x960 the limit is 518400 / 200 = 2592, so 2591 differing pixels pass and 2592
        // fail.
        EXPECT_LT(differ, got.width() * got.height() / 200) << "pixels unlike the golden";
    }
    ui::Label::SetFontMetrics(nullptr);
    Input::Reset();
}

} // namespace
} // namespace engine
