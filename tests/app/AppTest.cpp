/*
 * Runs the built executable as a child process and judges it by its exit code, its two output
 * streams and the files it leaves. One group plays headless with a fixed seed, from a new player
 * and then from the saved one; the other runs the data check on shipped, broken and edited assets.
 * The tests share no state: those that write do so in a temporary folder of their own. They depend
 * on the exact wording of the printed lines, so a change to that wording has to be made here too.
 */
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using testing_support::RunProcess;

// Counts line ends, so a last line without one is not counted: "a\nb" gives 1.
std::size_t Lines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(App, HeadlessRunsTheFramesAndPrintsWhoPlaysAndTheSummary)
{
    testing_support::TempDir data;
    // Neither of the two levels exists yet, so the game has to create the parent as well.
    const auto folder = data.Path() / "nested" / "data";
    const auto r =
        RunProcess(IDLERPG_EXE_PATH, {"--headless", "--frames", "30", "--data-dir", folder.string(),
                                      "--assets", IDLERPG_SOURCE_ASSETS, "--seed", "7"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The boot chain's lines, who plays, and the summary last.
    EXPECT_NE(r.out.find("\nnew player\n"), std::string::npos) << r.out;
    // The output ends with a line end at size - 1. Starting the search at size - 2 skips it and
    // finds the one before the last line: in "a\nheadless: x\n", 14 characters long, it finds
    // position 1, and the summary starts at 2.
    const std::size_t last = r.out.rfind('\n', r.out.size() - 2);
    EXPECT_EQ(r.out.find("headless: ", last), last + 1) << r.out;
    EXPECT_NE(r.out.find("30 frames", last), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the data folder is created";
}

// A new player's battle plays by itself: a line per stage change, the last one says where it stands.
TEST(App, HeadlessPlaysTheBattleFromANewRecord)
{
    testing_support::TempDir data;
    const auto r =
        RunProcess(IDLERPG_EXE_PATH, {"--headless", "--minutes", "3", "--data-dir", data.Path().string(),
                                      "--assets", IDLERPG_SOURCE_ASSETS, "--seed", "7"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("on to stage "), std::string::npos) << r.out;
    const std::size_t lastLine = r.out.rfind('\n', r.out.size() - 2);
    // When the output is a single line there is no earlier line end, and the summary starts at 0.
    const std::string summary = r.out.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    // Three minutes at 60 frames a second: 3 * 60 * 60 = 10800.
    EXPECT_NE(summary.find("10800 frames"), std::string::npos) << summary;
    EXPECT_NE(summary.find("stage changes"), std::string::npos) << summary;
    EXPECT_NE(summary.find("hits by the hero "), std::string::npos) << summary;
}

// The text after `marker` up to the end of its line.
std::string After(const std::string& text, const std::string& marker)
{
    // The first occurrence counts, and a missing marker gives an empty string, which the caller
    // can tell from a value.
    const auto at = text.find(marker);
    if (at == std::string::npos)
        return {};
    const auto from = at + marker.size();
    // Without a line end, find returns npos; npos - from is still larger than what is left, and
    // substr then stops at the end of the text.
    return text.substr(from, text.find('\n', from) - from);
}

// The next run in the same data folder goes on with the player where the last one stopped.
TEST(App, HeadlessResumesThePlayerOfTheLastRun)
{
    testing_support::TempDir data;
    // Both runs get the same arguments, so the data folder is what carries the player from one to
    // the other.
    const std::vector<std::string> args = {
        "--headless", "--minutes",           "2",      "--data-dir", data.Path().string(),
        "--assets",   IDLERPG_SOURCE_ASSETS, "--seed", "7"};
    const auto first = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // This text begins with the gold at the end of the run; the part up to its first space is
    // compared below.
    const std::string ended = After(first.out, "stage changes, ");
    const std::string stage = After(first.out, "; stage ").substr(0, After(first.out, "; stage ").find(' '));
    ASSERT_FALSE(ended.empty()) << first.out;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Cache" / "Preference.json")) << "the device settings";

    const auto second = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string resumed = After(second.out, "resumed the saved player at stage ");
    // The second run has to report the stage and the gold the first one printed in its summary,
    // not values from a new record.
    EXPECT_EQ(resumed.substr(0, resumed.find(' ')), stage) << second.out;
    EXPECT_NE(resumed.find("with " + ended.substr(0, ended.find(' ')) + " gold"), std::string::npos)
        << "first ended: " << ended << "\nsecond: " << second.out;
}

TEST(App, BadOptionsFailWithOneLineOnStderr)
{
    // Covers an unknown option, bad numbers, two lengths of play that are valid alone but not
    // together, and paths that do not exist.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frames", "-3"},
        {"--frames", "ten"},
        {"--frames", "5", "--minutes", "1"},
        {"--headless", "--assets", "/nonexistent-assets-folder"},
        {"--headless", "--config", "/nonexistent-config.json"},
    };
    for (const auto& args : cases)
    {
        const auto r = RunProcess(IDLERPG_EXE_PATH, args);
        EXPECT_NE(r.exitCode, 0) << args.front();
        EXPECT_EQ(Lines(r.err), 1u) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

} // namespace

namespace
{

TEST(App, CheckDataPrintsEveryTableOfTheShippedData)
{
    const auto r = RunProcess(IDLERPG_EXE_PATH, {"--check-data", "--assets", IDLERPG_SOURCE_ASSETS});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("LocalizingTable: "), std::string::npos) << r.out;
    // An exact count, so a table added to or removed from the shipped data changes it.
    EXPECT_EQ(Lines(r.out), 42u) << "one line per table and a summary:\n" << r.out;
}

TEST(App, CheckDataNamesEachDefectAndFails)
{
    const auto fixture = std::filesystem::path(IDLERPG_TEST_FIXTURES) / "data" / "Broken";
    const auto r = RunProcess(IDLERPG_EXE_PATH, {"--check-data", "--assets", fixture.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("LocalizingTable: FAILED, 2 rows read, 4 defects"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("LocalizingTable, row 2 (line 4): 4 cells, but the header has 6 columns"),
              std::string::npos)
        << r.out;
    // The defects are listed on stdout; stderr carries one closing line, however many there are.
    EXPECT_EQ(Lines(r.err), 1u) << r.err;
    EXPECT_NE(r.err.find(" defects in the data tables of "), std::string::npos) << r.err;
}

// A layout that lacks a child its screen binds fails the data check, named at the template that
// lacks it (a shared row once, not at every screen that shows it), as does a canvas without a screen.
TEST(App, CheckDataNamesTheLayoutAndThePathAScreenCannotBind)
{
    // One text replacement in a layout: the file is relative to Templates/UI and has no extension.
    struct Edit
    {
        const char* file;
        const char* from;
        const char* to;
    };
    struct Case
    {
        std::vector<Edit> edits;
        std::vector<std::string> named;
    };
    // The first case breaks two layouts at once, and one run has to name both; the check may not
    // stop at the first defect.
    const Case cases[] = {
        {{{"Rows/QuestRect", R"("name": "Text_QuestName")", R"("name": "Text_Quest")"},
          {"Popups/Exit", R"("name": "Btn_Cancel")", R"("name": "Btn_Close")"}},
         {"Templates/UI/Popups/Exit: screen 'UExitUI' has no child 'ExitBox/Btn_Cancel'",
          "Templates/UI/Rows/QuestRect: screen 'QuestRect' has no child 'Text_QuestName'"}},
        {{{"GameUI", R"("name": "UMainUI")", R"("name": "UMain")"}},
         {"Templates/UI/GameUI: no screen 'UMainUI' under 'USafeArea'"}},
    };
    for (const Case& c : cases)
    {
        testing_support::TempDir dir;
        const auto assets = dir.Path() / "assets";
        // A new copy for each case keeps the shipped assets unchanged and one case's edits out of
        // the next.
        std::filesystem::copy(IDLERPG_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        for (const Edit& e : c.edits)
        {
            const auto file = assets / "Templates/UI" / (std::string(e.file) + ".json");
            // The lambda closes the input file before the same path is opened for writing. Binary
            // mode on both sides leaves the line ends as they are.
            std::string text = [&]
            {
                std::ifstream in(file, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }();
            // If a layout no longer contains the text, the edit would test nothing, so the case
            // stops here.
            const std::size_t at = text.find(e.from);
            ASSERT_NE(at, std::string::npos) << e.file << ": " << e.from;
            text.replace(at, std::string_view(e.from).size(), e.to);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        }
        const auto r = RunProcess(IDLERPG_EXE_PATH, {"--check-data", "--assets", assets.string()});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        // The indent and the line end are part of the match, so nothing may follow the expected
        // text on its line.
        for (const std::string& line : c.named)
            EXPECT_NE(r.out.find("  " + line + "\n"), std::string::npos) << line << "\n" << r.out;
        // The total has to equal the number of expected lines, 2 and then 1, so a defect reported
        // twice or an extra one fails too.
        EXPECT_NE(r.out.find(fmt::format("Assets: {} defects", c.named.size())), std::string::npos) << r.out;
    }
}

} // namespace
