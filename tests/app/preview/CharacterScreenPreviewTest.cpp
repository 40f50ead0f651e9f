#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// A new folder's screenshot run reaches the character screens through the character tab, as a
// player does.
TEST(CharacterScreenPreview, ANewRecordsScreenshotOpensTheCharacterScreens)
{
    for (const char* screen : {"character-select", "character-story"})
    {
        testing_support::TempDir folder;
        const std::string png = (folder.Path() / "shot.png").string();
        const auto r = testing_support::RunProcess(
            IDLERPG_EXE_PATH,
            {"--screenshot", png, "--frames", "3000", "--seed", "7", "--screen", screen, "--data-dir",
             (folder.Path() / "data").string(), "--assets", IDLERPG_SOURCE_ASSETS});
        EXPECT_EQ(r.exitCode, 0) << screen << "\n" << r.err;
        EXPECT_NE(r.out.find("screenshot: " + png), std::string::npos) << r.out;
    }
}

// A folder whose save the start-up refuses (played on a clock ahead of this one) opens no screen
// and produces no result, and the run says why in the start-up's words instead of asking for more
// frames.
TEST(CharacterScreenPreview, AScreenshotOnARefusedSaveSaysWhyNothingOpened)
{
    testing_support::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    // A few seconds on the real clock, then a session of a day of its own: that day begins at the
    // midnight after the folder's last play, so the save is dated after the real clock whatever the
    // real date is.
    const auto now =
        testing_support::RunProcess(IDLERPG_EXE_PATH, {"--headless", "--frames", "60", "--data-dir", data,
                                                       "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(now.exitCode, 0) << now.err;
    const auto played = testing_support::RunProcess(
        IDLERPG_EXE_PATH, {"--headless", "--days", "1", "--sessions", "08:00-08:02", "--seed", "3",
                           "--data-dir", data, "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string png = (folder.Path() / "shot.png").string();
    const struct
    {
        const char* option;
        const char* name;
        const char* said;
    } runs[] = {
        {"--screen", "relic-detail",
         "the relic-detail screen was not opened: the start-up stopped at its notice: OverTime"},
        {"--result", "victory",
         "the victory result was not produced: the start-up stopped at its notice: OverTime"},
    };
    for (const auto& run : runs)
    {
        const auto r = testing_support::RunProcess(
            IDLERPG_EXE_PATH, {"--screenshot", png, "--frames", "4000", "--seed", "7", run.option, run.name,
                               "--data-dir", data, "--assets", IDLERPG_SOURCE_ASSETS});
        EXPECT_NE(r.exitCode, 0) << run.name;
        EXPECT_NE(r.err.find(run.said), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("give it more --frames"), std::string::npos) << r.err;
    }
}

// A saved player who has found no relic has no relic detail to show: the run says so and fails
// instead of picturing the relic tab under the notice that the relic is locked.
TEST(CharacterScreenPreview, ARelicDetailOfAPlayerWithNoRelicSaysWhyItWasNotOpened)
{
    testing_support::TempDir folder;
    const std::string data = (folder.Path() / "data").string();
    const auto played = testing_support::RunProcess(IDLERPG_EXE_PATH,
                                                    {"--headless", "--frames", "3000", "--seed", "3",
                                                     "--data-dir", data, "--assets", IDLERPG_SOURCE_ASSETS});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string png = (folder.Path() / "shot.png").string();
    const auto r = testing_support::RunProcess(
        IDLERPG_EXE_PATH, {"--screenshot", png, "--frames", "3000", "--seed", "7", "--screen", "relic-detail",
                           "--data-dir", data, "--assets", IDLERPG_SOURCE_ASSETS});
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_NE(r.err.find("the relic-detail screen was not opened: the player has found no relic to show"),
              std::string::npos)
        << r.err;
}

} // namespace
