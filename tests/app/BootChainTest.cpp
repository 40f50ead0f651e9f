#include "services/local/SqliteDatabase.h"
#include "support/LoopbackServer.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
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

// The lines that start with `prefix`.
std::vector<std::string> LinesStarting(const std::string& out, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& l : LinesOf(out))
        if (l.starts_with(prefix))
            found.push_back(l);
    return found;
}

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every save of the folder's database is gone, the accounts stay.
void DeleteSaves(const std::filesystem::path& dataFolder)
{
    std::string error;
    auto db = services::SqliteDatabase::Open(dataFolder / "cloud.db", error);
    ASSERT_TRUE(db) << error;
    db->Execute("DELETE FROM documents WHERE collection = 'User'");
}

// Every core of the machine kept busy while it lives.
class BusyMachine
{
public:
    BusyMachine()
    {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            spinners_.emplace_back(
                [this](std::stop_token stop)
                {
                    std::uint64_t x = 1;
                    while (!stop.stop_requested())
                        x = x * 6364136223846793005ull + 1442695040888963407ull;
                    sink_ += x;
                });
    }

private:
    std::atomic<std::uint64_t> sink_ = 0;
    std::vector<std::jthread> spinners_;
};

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

// The save gone between two starts: the start-up says so, the retry offers the sign-in again, and
// either sign-in makes a new player who plays.
TEST(BootChain, AStartAfterTheSaveWasDeletedSignsInAgainAndPlays)
{
    for (const char* signIn : {"guest", "game-services"})
    {
        SCOPED_TRACE(signIn);
        testing_support::TempDir data;
        const std::vector<std::string> args = {"--headless",
                                               "--frames",
                                               "60",
                                               "--data-dir",
                                               data.Path().string(),
                                               "--assets",
                                               IDLERPG_SOURCE_ASSETS,
                                               "--seed",
                                               "7",
                                               "--sign-in",
                                               signIn};
        const auto first = RunProcess(IDLERPG_EXE_PATH, args);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        DeleteSaves(data.Path());
        const auto second = RunProcess(IDLERPG_EXE_PATH, args);
        ASSERT_EQ(second.exitCode, 0) << second.err << second.out;
        EXPECT_TRUE(
            InOrder(second.out, {"scene TitleScene",
                                 "title: notice: The save of this account is missing. Sign in again or quit.",
                                 "title: waiting for the sign-in choice", "new player", "scene GameScene"}));
    }
}

// A read of the save that fails at the start stops the writes; the same save read on the retry is
// saved again for the rest of the run.
TEST(BootChain, ASaveReadOnTheRetryIsSavedForTheRestOfTheRun)
{
    testing_support::TempDir data;
    const auto config = data.Write(
        "config.json", R"({"store": {"get": {"fail": "faulted", "fail_calls": 1}}, "report_saves": true})");
    std::vector<std::string> args = {
        "--headless", "--minutes",           "1",      "--data-dir", data.Path().string(),
        "--assets",   IDLERPG_SOURCE_ASSETS, "--seed", "7"};
    const auto first = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    args.insert(args.end(), {"--config", config.string()});
    const auto second = RunProcess(IDLERPG_EXE_PATH, args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(
        InOrder(second.out, {"title: notice: The save could not be loaded; nothing was written over it.",
                             "scene GameScene"}));
    const auto out = second.out.substr(second.out.find("scene GameScene"));
    EXPECT_FALSE(LinesStarting(out, "saved at stage ").empty()) << second.out;
}

// A fixed-step run reaches the game on the same frame however busy the machine is: the store's
// answers come from its thread, the time servers are resolved on another, and the same seed and
// frames still give the same summary and the same picture, the summon's panel included.
TEST(BootChain, AFixedStepRunDrawsTheSamePictureOnABusyMachine)
{
    testing_support::TempDir data;
    const std::string port = std::to_string(testing_support::LoopbackServer::ClosedPort());
    const auto config =
        data.Write("config.json", R"({"time": {"hosts": ["localhost", "localhost", "localhost",
        "localhost"], "port": )" + port +
                                      "}}");
    const auto shoot = [&](const std::string& name)
    {
        return RunProcess(IDLERPG_EXE_PATH,
                          {"--screenshot", (data.Path() / (name + ".png")).string(), "--frames", "2000",
                           "--seed", "7", "--result", "summon", "--data-dir", (data.Path() / name).string(),
                           "--assets", IDLERPG_SOURCE_ASSETS, "--config", config.string()});
    };
    const auto calm = shoot("calm");
    ASSERT_EQ(calm.exitCode, 0) << calm.err;
    testing_support::ProcessResult busy;
    {
        BusyMachine machine;
        busy = shoot("busy");
    }
    ASSERT_EQ(busy.exitCode, 0) << busy.err;
    EXPECT_TRUE(HasLine(calm.out, "result produced: summon")) << calm.out;
    // "screenshot: FILE after N frames (...); summary", without the file.
    const auto summary = [](const testing_support::ProcessResult& run)
    {
        const auto lines = LinesStarting(run.out, "screenshot: ");
        return lines.size() == 1 ? lines.front().substr(lines.front().find(" after ")) : run.out;
    };
    EXPECT_EQ(summary(busy), summary(calm));
    EXPECT_TRUE(Bytes(data.Path() / "calm.png") == Bytes(data.Path() / "busy.png"));
}

// A screenshot is of its own fixed day: a time server telling today's date does not stop it at the
// clock notice.
TEST(BootChain, AScreenshotChecksTheDeviceTimeAgainstItsOwnDay)
{
    testing_support::TempDir data;
    // It answers every query of the run, each retry's too.
    testing_support::LoopbackServer server("61021 26-12-27 21:33:05 00 0 0 150.5 UTC(NIST) *\n", false, 100);
    const auto config = data.Write("config.json", R"({"time": {"hosts": ["127.0.0.1"], "port": )" +
                                                      std::to_string(server.Port()) + "}}");
    const auto r = RunProcess(IDLERPG_EXE_PATH, {"--screenshot", (data.Path() / "day.png").string(),
                                                 "--frames", "2000", "--seed", "7", "--result", "summon",
                                                 "--data-dir", (data.Path() / "game").string(), "--assets",
                                                 IDLERPG_SOURCE_ASSETS, "--config", config.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(HasLine(r.out, "result produced: summon")) << r.out;
}

} // namespace
