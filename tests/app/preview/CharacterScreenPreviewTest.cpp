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

} // namespace
