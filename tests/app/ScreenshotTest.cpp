#include "engine/sdl/SdlImage.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace
{

using testing_support::RunProcess;

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ScreenshotTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new testing_support::TempDir();
        for (const char* name : {"a", "b"})
        {
            const auto r = RunProcess(
                IDLERPG_EXE_PATH, {"--screenshot", (folder->Path() / (std::string(name) + ".png")).string(),
                                   "--frames", "300", "--seed", "7", "--data-dir",
                                   (folder->Path() / name).string(), "--assets", IDLERPG_SOURCE_ASSETS});
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
        std::string error;
        ASSERT_TRUE(shot.Load((folder->Path() / "a.png").string(), error)) << error;
    }
    static void TearDownTestSuite() { delete folder; }

    using Rgb = std::tuple<int, int, int>;
    static Rgb At(int x, int y)
    {
        const auto p = shot.At(x, y);
        return {p.r, p.g, p.b};
    }
    static bool Near(Rgb a, Rgb b)
    {
        return std::abs(std::get<0>(a) - std::get<0>(b)) + std::abs(std::get<1>(a) - std::get<1>(b)) +
                   std::abs(std::get<2>(a) - std::get<2>(b)) <
               24;
    }
    // Pixels of a box that stand out from the box's most common colour: something drawn over the
    // backdrop there.
    static int StandingOut(int left, int top, int right, int bottom)
    {
        std::map<Rgb, int> counts;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ++counts[At(x, y)];
        Rgb backdrop{};
        int most = 0;
        for (const auto& [c, n] : counts)
            if (n > most)
                most = n, backdrop = c;
        int out = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                out += !Near(At(x, y), backdrop);
        return out;
    }

    static inline testing_support::TempDir* folder = nullptr;
    static inline engine::SdlImage shot;
};

TEST_F(ScreenshotTest, SameSeedAndFramesGiveTheSamePicture)
{
    EXPECT_EQ(Bytes(folder->Path() / "a.png"), Bytes(folder->Path() / "b.png"));
}

TEST_F(ScreenshotTest, TheBattleShowsItsBackgroundHeroMonstersAndReadOut)
{
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);
    std::set<Rgb> colours;
    for (int y = 0; y < 960; y += 3)
        for (int x = 0; x < 540; x += 3)
            colours.insert(At(x, y));
    EXPECT_GT(colours.size(), 12u) << "not a blank screen";

    // The field band: sky above ground, not the camera's clear colour.
    const Rgb clear = At(270, 120);
    int scenery = 0;
    for (int y = 240; y < 600; y += 4)
        for (int x = 300; x < 540; x += 4)
            scenery += !Near(At(x, y), clear);
    EXPECT_GT(scenery, 90 * 60 * 8 / 10);
    EXPECT_FALSE(Near(At(400, 300), At(400, 560))) << "sky and ground differ";

    EXPECT_GT(StandingOut(90, 480, 145, 548), 300) << "the hero on the left";
    EXPECT_GT(StandingOut(170, 470, 300, 548), 600) << "the monsters ahead of the hero";
    // The read-out line's text.
    int text = 0;
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 540; ++x)
        {
            const auto p = shot.At(x, y);
            text += p.r > 200 && p.g > 180;
        }
    EXPECT_GT(text, 150);
}

TEST_F(ScreenshotTest, TheMenuBarAndItsButtonsDrawOverTheBattleWithTheirLabels)
{
    // The bar along the bottom, six tabs with a word each; the column of buttons above it.
    EXPECT_GT(StandingOut(10, 895, 88, 925), 20) << "a label on the first tab";
    EXPECT_GT(StandingOut(445, 800, 525, 845), 20) << "a label on the quest button";
    const auto accent = shot.At(450, 822);
    EXPECT_GT(accent.r, 200) << "the buttons keep the accent colour";
    EXPECT_GT(accent.g, 140);
    EXPECT_LT(accent.b, 120);
}

} // namespace
