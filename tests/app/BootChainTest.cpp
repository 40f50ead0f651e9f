#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using testing_support::RunProcess;

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    return lines;
}

// Each of `expected` appears as a whole line, in this order.
::testing::AssertionResult InOrder(const std::string& out, const std::vector<std::string>& expected)
{
    const auto lines = LinesOf(out);
    std::size_t at = 0;
    for (const std::string& want : expected)
    {
        while (at < lines.size() && lines[at] != want)
            ++at;
        if (at == lines.size())
            return ::testing::AssertionFailure() << "no line \"" << want << "\" in order in:\n" << out;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

bool HasLine(const std::string& out, const std::string& line)
{
    for (const auto& l : LinesOf(out))
        if (l == line)
            return true;
    return false;
}

// A first start walks the whole chain (consent, sign-in, narration, opening); the next start in the
// same data folder goes from the title straight to the game with the saved player.
TEST(BootChain, AFirstStartShowsConsentSignInAndOpeningAndTheSecondNone)
{
    testing_support::TempDir data;
    const std::vector<std::string> args = {
        "--headless",          "--frames", "120", "--data-dir", data.Path().string(), "--assets",
        IDLERPG_SOURCE_ASSETS, "--seed",   "7"};
    const auto first = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(InOrder(first.out, {"scene LogoScene", "scene TitleScene", "title: waiting for the consent",
                                    "title: waiting for the sign-in choice", "new player",
                                    "title: waiting for the tap to start", "title: narration",
                                    "scene OpeningScene", "opening: timeline 1", "scene GameScene"}));

    const auto second = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(InOrder(second.out, {"scene LogoScene", "scene TitleScene",
                                     "title: waiting for the tap to start", "scene GameScene"}));
    EXPECT_NE(second.out.find("resumed the saved player at stage "), std::string::npos) << second.out;
    for (const char* absent : {"title: waiting for the consent", "title: waiting for the sign-in choice",
                               "title: narration", "scene OpeningScene"})
        EXPECT_FALSE(HasLine(second.out, absent)) << absent << " in the second start:\n" << second.out;
}

// The headless run quits as a player does, through the back key and the exit popup, and the quit
// sends the last save upload before the process ends: the next start finds that record.
TEST(BootChain, TheExitPopupsQuitFlushesTheSave)
{
    testing_support::TempDir data;
    const auto config = data.Write("config.json", R"({"report_saves": true})");
    const std::vector<std::string> args = {
        "--headless",          "--minutes", "1", "--data-dir", data.Path().string(), "--assets",
        IDLERPG_SOURCE_ASSETS, "--seed",    "7", "--config",   config.string()};
    const auto first = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto lines = LinesOf(first.out);
    ASSERT_FALSE(lines.empty());
    const std::string& summary = lines.back();
    EXPECT_NE(summary.find("; quit through the exit popup"), std::string::npos) << summary;
    // The last write before the summary is the quit's.
    ASSERT_GE(lines.size(), 2u);
    const std::string& lastSave = lines[lines.size() - 2];
    ASSERT_EQ(lastSave.rfind("saved at stage ", 0), 0u) << first.out;
    const std::string gold = summary.substr(summary.find("stage changes, ") + 15);
    EXPECT_NE(lastSave.find(" with " + gold.substr(0, gold.find(' ')) + " gold"), std::string::npos)
        << lastSave << "\n"
        << summary;
}

} // namespace
