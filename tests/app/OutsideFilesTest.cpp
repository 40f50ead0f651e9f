// Every file the run reads from its data folder or its command line, turned into /dev/zero or a FIFO
// without a writer: a clear error naming the file, at once, without filling the memory.
#include "app/EngagementSession.h"
#include "app/OnlineSession.h"
#include "core/ClientConst.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "services/local/JsonLinesAnalytics.h"
#include "services/local/RunConfig.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

namespace fs = std::filesystem;

enum class Kind
{
    DevZero,
    Fifo,
};

void Spoil(const fs::path& file, Kind kind)
{
    fs::remove(file);
    if (kind == Kind::DevZero)
        fs::create_symlink("/dev/zero", file);
    else
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0) << file;
}

// What the run does with a file it cannot read.
enum class Outcome
{
    // The start stops with the error.
    Refused,
    // The run goes on without it and the log says so.
    Logged,
};

struct Case
{
    const char* file; // below the data folder
    Outcome outcome;
};

class OutsideFilesTest : public ::testing::TestWithParam<Kind>
{
protected:
    OutsideFilesTest()
    {
        engine::Resources::SetRoot(IDLERPG_SOURCE_ASSETS);
        previousSink_ =
            engine::Log::SetSink([this](engine::Log::Level, std::string_view m) { log.emplace_back(m); });
    }
    ~OutsideFilesTest() override
    {
        engine::Log::SetSink(std::move(previousSink_));
        engine::PlayerPrefs::Reset();
    }

    // Opens the run's services on a data folder where `file` is spoilt; the error, if any.
    std::string Open(const std::string& file)
    {
        const fs::path folder = data.Path() / "game";
        fs::create_directories(folder / "Cache");
        data.Write("game/config.json", R"({"remote_config": "remote.json"})");
        data.Write("game/remote.json", R"({"notice": "hello"})");
        ClientConst::Initialize(folder);
        Spoil(folder / file, GetParam());
        std::string error;
        const auto config = services::RunConfig::Load(folder / "config.json", error);
        if (!config)
            return error;
        app::OnlineSession online;
        app::EngagementSession engagement;
        if (!online.Open(folder, *config, error) || !engagement.Open(folder, *config, error))
            return error;
        return {};
    }
    bool Logged(const std::string& what) const
    {
        for (const auto& line : log)
            if (line.find(what) != std::string::npos)
                return true;
        return false;
    }

    testing_support::TempDir data;
    std::vector<std::string> log;

private:
    engine::Log::Sink previousSink_;
};

TEST_P(OutsideFilesTest, AFileThatIsNotARegularFileIsNamedAndNeverWaitedFor)
{
    const Case cases[] = {
        {"config.json", Outcome::Refused},   {"remote.json", Outcome::Refused},
        {"install.key", Outcome::Refused},   {"session.json", Outcome::Refused},
        {"pseudonym.key", Outcome::Refused}, {"Cache/Preference.json", Outcome::Logged},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        log.clear();
        const fs::path file = data.Path() / "game" / c.file;
        const std::string error = Open(c.file);
        if (c.outcome == Outcome::Refused)
        {
            // The configuration may be a pipe, so a FIFO nobody writes to is an empty one.
            const bool emptyPipe = GetParam() == Kind::Fifo && std::string_view(c.file) == "config.json";
            EXPECT_NE(error.find(file.string()), std::string::npos) << error;
            EXPECT_NE(error.find(emptyPipe ? "a pipe with nothing written to it" : "not a regular file"),
                      std::string::npos)
                << error;
        }
        else
        {
            EXPECT_EQ(error, "");
            EXPECT_TRUE(Logged(file.string() + " cannot be read (not a regular file)"));
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)))
                << "written again as a file of its own";
        }
        fs::remove(file);
    }
}

// The analytics file is only ever appended to, and only when it is a file.
TEST_P(OutsideFilesTest, AnalyticsAreNotWrittenIntoAnythingButAFile)
{
    const fs::path file = data.Path() / "analytics.jsonl";
    Spoil(file, GetParam());
    const auto sink = services::JsonLinesAnalytics::FileSink(file);
    sink(R"({"event": "a"})");
    sink(R"({"event": "b"})");
    ASSERT_EQ(log.size(), 1u) << "once, not at every event";
    EXPECT_NE(log[0].find("analytics: cannot append to " + file.string() + ": not a regular file"),
              std::string::npos)
        << log[0];
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(file)));
}

INSTANTIATE_TEST_SUITE_P(DevZeroAndFifo, OutsideFilesTest, ::testing::Values(Kind::DevZero, Kind::Fifo),
                         [](const auto& info) { return info.param == Kind::DevZero ? "DevZero" : "Fifo"; });

} // namespace
