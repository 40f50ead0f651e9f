#include "engine/sdl/SdlImage.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace
{

using testing_support::RunProcess;

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The rows of the stage panel at the top of the field.
constexpr int kHudTop = 158, kHudBottom = 245;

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
                                   "--frames", "450", "--battle-only", "--seed", "7", "--data-dir",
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
    struct Vivid
    {
        int count = 0, top = 960, bottom = 0;
    };
    // Strongly coloured pixels of a box and the rows they span.
    static Vivid VividIn(int left, int top, int right, int bottom)
    {
        Vivid v;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
            {
                const auto [r, g, b] = At(x, y);
                if (std::max({r, g, b}) - std::min({r, g, b}) > 90)
                    ++v.count, v.top = std::min(v.top, y), v.bottom = std::max(v.bottom, y);
            }
        return v;
    }

    static inline testing_support::TempDir* folder = nullptr;
    static inline engine::SdlImage shot;
};

// The HUD over the battle: the top bar with the quest panel ends above this row, the quick slots
// start below that one.
constexpr int kBelowTopBar = 160;
constexpr int kAboveQuickSlots = 790;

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

    // The scenery fills the view between the top bar and the quick slots, left of the buttons: the
    // camera's clear colour shows nowhere there (the stage panel's band aside; the first race of a
    // chapter opens with its banner, so the fight is well on by frame 450).
    const Rgb clear{41, 46, 64};
    const auto hud = [](int y) { return y >= kHudTop && y < kHudBottom; };
    int bare = 0;
    for (int y = kBelowTopBar; y < kAboveQuickSlots; y += 4)
        for (int x = 0; x < 420; x += 4)
            bare += !hud(y) && Near(At(x, y), clear);
    EXPECT_EQ(bare, 0) << "the background leaves part of the view empty";
    const auto [skyR, skyG, skyB] = At(270, 150);
    EXPECT_GT(skyB, skyR) << "sky at the top";
    EXPECT_FALSE(Near(At(270, 150), At(270, 800))) << "sky and ground differ";

    // The scenery is muted, so the figures are the vivid pixels: the hero on the left, a readable
    // height, and the monsters ahead of it.
    const Vivid sky = VividIn(0, kBelowTopBar, 420, kHudTop), ground = VividIn(0, 600, 420, kAboveQuickSlots);
    EXPECT_EQ(VividIn(0, kHudBottom, 420, 250).count, 0) << "vivid pixels in the sky below the stage panel";
    EXPECT_EQ(sky.count + ground.count, 0);
    const Vivid hero = VividIn(85, 440, 150, 545);
    EXPECT_GT(hero.count, 1200) << "the hero on the left";
    EXPECT_GE(hero.bottom - hero.top, 70) << "the hero is drawn a readable size";
    EXPECT_GT(VividIn(160, 440, 320, 545).count, 1500) << "the monsters ahead of the hero";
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

TEST_F(ScreenshotTest, TheStagePanelShowsTheStageNameAndItsBarOverTheField)
{
    // The name in its dark box, and the race bar below it with the boss at its end.
    EXPECT_GT(StandingOut(140, 163, 400, 188), 150) << "the stage name";
    const auto box = shot.At(135, 175);
    EXPECT_LT(box.r + box.g + box.b, 200) << "a dark box behind the name";
    EXPECT_GT(VividIn(390, 195, 445, 228).count, 100) << "the boss at the bar's end";
}

TEST_F(ScreenshotTest, TheFieldLayerFollowsTheHeroWithItsHPBarAbove)
{
    // Drawn by the field layer under the world camera, not by a stand-in: a green bar just above
    // the hero's head.
    int green = 0;
    for (int y = 405; y < 435; ++y)
        for (int x = 60; x < 180; ++x)
        {
            const auto [r, g, b] = At(x, y);
            green += g > 170 && g > r + 60 && g > b + 60;
        }
    EXPECT_GT(green, 150) << "the hero's HP bar";
}

TEST_F(ScreenshotTest, TheTopBarAndTheQuickSlotsDrawOverTheBattle)
{
    // Gold and gems with their amounts, the quest panel's title and progress.
    EXPECT_GT(StandingOut(55, 45, 150, 70), 20) << "the gold amount";
    EXPECT_GT(StandingOut(215, 45, 300, 70), 20) << "the gem amount";
    EXPECT_GT(StandingOut(20, 88, 250, 140), 40) << "the quest's title and progress";
    // A new player's locked skill slots show the accent lock along the row above the menu bar.
    int locks = 0;
    for (int y = 800; y < 850; ++y)
        for (int x = 80; x < 380; ++x)
        {
            const auto [r, g, b] = At(x, y);
            locks += r > 200 && g > 140 && b < 120;
        }
    EXPECT_GT(locks, 200) << "the locked slots";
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

namespace
{
// A fake device that keeps a notch and a home bar: the camera fits the shorter safe area, so the
// field is drawn larger; a malformed inset stops the run with what is wrong.
TEST(ScreenshotSafeAreaTest, TheCameraFitsTheSafeAreaOfTheDevice)
{
    testing_support::TempDir folder;
    const auto run = [&](const std::string& name, const std::string& inset)
    {
        return testing_support::RunProcess(
            IDLERPG_EXE_PATH, {"--screenshot", (folder.Path() / (name + ".png")).string(), "--frames", "300",
                               "--battle-only", "--seed", "7", "--data-dir", (folder.Path() / name).string(),
                               "--assets", IDLERPG_SOURCE_ASSETS, "--safe-area-inset", inset});
    };
    const auto bad = run("bad", "10,0,x,0");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("safe-area inset"), std::string::npos) << bad.err;
    for (const char* inset : {"0,0,0,0", "60,0,340,0"})
        ASSERT_EQ(run(inset[0] == '0' ? "full" : "notch", inset).exitCode, 0) << inset;
    engine::SdlImage full, notch;
    std::string error;
    ASSERT_TRUE(full.Load((folder.Path() / "full.png").string(), error)) << error;
    ASSERT_TRUE(notch.Load((folder.Path() / "notch.png").string(), error)) << error;
    // The horizon: the first row from the top where the sky ends, found down the middle column
    // below the top bar (which the notch pushes down by its inset).
    const auto horizon = [](const engine::SdlImage& shot)
    {
        for (int y = std::max(230, kHudBottom); y < 959; ++y)
        {
            const auto a = shot.At(270, y), b = shot.At(270, y + 1);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60)
                return y;
        }
        return -1;
    };
    EXPECT_NE(horizon(full), horizon(notch));
}
} // namespace

namespace
{

// The result panels drawn by the game itself: a 35-item summon, a victory and a defeat, each
// produced the way the game produces it and photographed once its reveal is over; a victory too on
// a long run from the boot chain, whose banner is up at its last frame.
TEST(ResultScreenshotTest, TheSummonVictoryAndDefeatPanelsDrawOverTheBattle)
{
    struct Case
    {
        const char* result;
        const char* frames;
        bool battleOnly;
        int x, y;
        // The colour that must be there: the exit button, the victory band, the tips' card.
        std::tuple<int, int, int> colour;
    };
    const Case cases[] = {{"summon", "1000", true, 270, 580, {246, 190, 80}},
                          {"victory", "600", true, 20, 300, {46, 92, 199}},
                          {"victory", "3000", false, 20, 300, {46, 92, 199}},
                          {"defeat", "600", true, 100, 470, {242, 237, 222}}};
    testing_support::TempDir folder;
    for (const Case& c : cases)
    {
        const std::string name = fmt::format("{}-{}", c.result, c.frames);
        SCOPED_TRACE(name);
        const auto png = (folder.Path() / (name + ".png")).string();
        std::vector<std::string> args{"--screenshot", png,
                                      "--frames",     c.frames,
                                      "--seed",       "7",
                                      "--data-dir",   (folder.Path() / name).string(),
                                      "--assets",     IDLERPG_SOURCE_ASSETS,
                                      "--result",     c.result};
        if (c.battleOnly)
            args.emplace_back("--battle-only");
        const auto r = RunProcess(IDLERPG_EXE_PATH, args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("result produced: ") + c.result), std::string::npos) << r.out;
        engine::SdlImage shot;
        std::string error;
        ASSERT_TRUE(shot.Load(png, error)) << error;
        const auto p = shot.At(c.x, c.y);
        const auto [cr, cg, cb] = c.colour;
        EXPECT_LT(std::abs(p.r - cr) + std::abs(p.g - cg) + std::abs(p.b - cb), 60)
            << "at " << c.x << "," << c.y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b);
    }
}

} // namespace

namespace
{

// The UI kit's panels and buttons are nine-sliced by the borders in their sprite data: a normal
// start (title, boot chain, then the game screen) draws them exactly as a battle started alone
// does, however often the start looks the kit up on its way.
TEST(KitScreenshotTest, ANormalStartDrawsTheSlicedKitAsTheBattleAloneDoes)
{
    testing_support::TempDir folder;
    engine::SdlImage shots[2];
    for (int i = 0; i < 2; ++i)
    {
        const bool normal = i == 0;
        const std::string name = normal ? "normal" : "battle";
        const auto png = (folder.Path() / (name + ".png")).string();
        // The boot chain waits on services that answer on wall time: on a busy machine the game
        // screen may take thousands of frames to show.
        std::vector<std::string> args{"--screenshot", png,
                                      "--frames",     normal ? "10000" : "2500",
                                      "--seed",       "7",
                                      "--data-dir",   (folder.Path() / name).string(),
                                      "--assets",     IDLERPG_SOURCE_ASSETS};
        if (!normal)
            args.emplace_back("--battle-only");
        const auto r = RunProcess(IDLERPG_EXE_PATH, args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        ASSERT_EQ(r.out.find("hits by the hero 0,"), std::string::npos) << "no battle was drawn: " << r.out;
        std::string error;
        ASSERT_TRUE(shots[i].Load(png, error)) << error;
    }
    struct Box
    {
        const char* what;
        int left, top, right, bottom;
    };
    // Sliced buttons that look the same in both runs, 4 pixels inside their edges (where the field
    // shows through the rounded corners).
    const Box buttons[] = {{"ad", 487, 49, 527, 89},           {"season pass", 487, 103, 527, 143},
                           {"blessings", 487, 156, 527, 196},  {"roulette", 487, 209, 527, 249},
                           {"attendance", 487, 262, 527, 302}, {"settings", 442, 636, 527, 674},
                           {"collection", 442, 692, 527, 730}, {"mail", 442, 748, 527, 786}};
    int alike = 0;
    std::string seen;
    for (const Box& box : buttons)
    {
        int differing = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
            {
                const auto a = shots[0].At(x, y), b = shots[1].At(x, y);
                differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= 24;
            }
        const int percent = 100 * differing / ((box.right - box.left) * (box.bottom - box.top));
        alike += percent < 10;
        seen += fmt::format(" {} {}%", box.what, percent);
    }
    // Torn, every button differs by a third or more; a popup of the normal start may cover one or two.
    EXPECT_GE(alike, 6) << "pixels that differ:" << seen;
}

} // namespace

namespace
{

// A screenshot is drawn at the size asked for, so a screen can be looked at as a large phone shows it.
TEST(ScreenshotSizeTest, TheSizeAskedForIsTheSizeDrawn)
{
    testing_support::TempDir folder;
    const auto png = (folder.Path() / "large.png").string();
    const auto r =
        RunProcess(IDLERPG_EXE_PATH,
                   {"--screenshot", png, "--size", "1080x1920", "--frames", "60", "--battle-only", "--seed",
                    "7", "--data-dir", (folder.Path() / "game").string(), "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    engine::SdlImage shot;
    std::string error;
    ASSERT_TRUE(shot.Load(png, error)) << error;
    EXPECT_EQ(shot.width(), 1080);
    EXPECT_EQ(shot.height(), 1920);
    const auto bad = RunProcess(IDLERPG_EXE_PATH, {"--screenshot", png, "--size", "1080", "--data-dir",
                                                   (folder.Path() / "game").string()});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("WIDTHxHEIGHT"), std::string::npos) << bad.err;
}

} // namespace

namespace
{

// The dialogue dims the whole screen behind its portrait and box. In Korean, Japanese and Chinese
// a triangle of the dim was drawn from memory outside its picture, different in every run: the
// shade is whole in each, and a second run gives the same bytes.
TEST(DialogueScreenshotTest, TheDimIsWholeInEveryLanguageAndTheSameInEveryRun)
{
    testing_support::TempDir folder;
    const char* runs[] = {"ko", "ko", "ja", "zh-Hans"};
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < std::size(runs); ++i)
    {
        SCOPED_TRACE(runs[i]);
        const auto png = (folder.Path() / fmt::format("{}.png", i)).string();
        const auto r =
            RunProcess(IDLERPG_EXE_PATH,
                       {"--screenshot", png, "--frames", "3000", "--screen", "dialogue", "--language",
                        runs[i], "--seed", "1", "--data-dir", (folder.Path() / std::to_string(i)).string(),
                        "--assets", IDLERPG_SOURCE_ASSETS});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        bytes.push_back(Bytes(png));
        engine::SdlImage shot;
        std::string error;
        ASSERT_TRUE(shot.Load(png, error)) << error;
        // Below the box's two buttons and above the portrait, and right of the portrait down to the
        // line box: the field and the HUD under the shade, none of it brighter than 60% shade allows.
        int bright = 0;
        auto scan = [&](int left, int top, int right, int bottom)
        {
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x)
                {
                    const auto p = shot.At(x, y);
                    bright += std::max({p.r, p.g, p.b}) > 120;
                }
        };
        scan(0, 120, 540, 370);
        scan(310, 370, 540, 640);
        EXPECT_EQ(bright, 0) << "pixels not dimmed";
    }
    EXPECT_EQ(bytes[0], bytes[1]) << "two runs of the same seed and frames";
}

} // namespace
