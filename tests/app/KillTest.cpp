#include "support/TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{

// The headless game as a child process whose output is read line by line while it runs.
class Game
{
public:
    explicit Game(const std::vector<std::string>& args)
    {
        int fds[2];
        EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        std::string program = IDLERPG_EXE_PATH;
        argv.push_back(program.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Game()
    {
        Kill();
        ::close(out_);
    }
    // The next whole line, waiting at most `ms`; none at the end of the output or the time-out.
    std::optional<std::string> Line(int ms)
    {
        for (;;)
        {
            if (const auto end = buffer_.find('\n'); end != std::string::npos)
            {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, ms) <= 0)
                return std::nullopt;
            char chunk[4096];
            const ssize_t n = ::read(out_, chunk, sizeof(chunk));
            if (n <= 0)
                return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    void Kill()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

// "stage S with G gold (saved DATE)" after a prefix; the date alone compares in time order.
struct Saved
{
    std::string text;
    std::string date;
};

std::optional<Saved> After(const std::string& line, const std::string& prefix)
{
    if (line.rfind(prefix, 0) != 0)
        return std::nullopt;
    Saved saved{line.substr(prefix.size()), {}};
    const auto at = saved.text.find("(saved ");
    if (at == std::string::npos)
        return std::nullopt;
    saved.date = saved.text.substr(at + 7);
    return saved;
}

// The game is killed at random moments, over and over: every restart loads the player, and what
// the database acknowledged before a kill is there after it.
TEST(KillTest, EveryRestartLoadsAndNoAcknowledgedSaveIsLost)
{
    testing_support::TempDir data;
    const auto config = data.Write("config.json", R"({"report_saves": true})");
    const std::vector<std::string> args = {
        "--headless", "--minutes",           "600",      "--data-dir",   (data.Path() / "game").string(),
        "--assets",   IDLERPG_SOURCE_ASSETS, "--config", config.string()};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("random seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::optional<Saved> acknowledged;
    int resumes = 0;
    constexpr int kRounds = 24;
    for (int round = 0; round < kRounds; ++round)
    {
        Game game(args);
        // The boot chain's lines come first; then who plays.
        auto first = game.Line(20000);
        while (first && (first->starts_with("scene ") || first->starts_with("title: ") ||
                         first->starts_with("start-up: ") || first->starts_with("opening: ")))
            first = game.Line(20000);
        ASSERT_TRUE(first) << "round " << round << ": the game did not start";
        if (const auto resumed = After(*first, "resumed the saved player at "))
        {
            ++resumes;
            if (acknowledged)
            {
                ASSERT_GE(resumed->date, acknowledged->date)
                    << "round " << round << ": older than what was acknowledged: " << acknowledged->text;
                if (resumed->date == acknowledged->date)
                {
                    EXPECT_EQ(resumed->text, acknowledged->text) << "round " << round;
                }
            }
        }
        else
        {
            ASSERT_EQ(*first, "new player") << "round " << round;
            ASSERT_FALSE(acknowledged) << "round " << round << ": a saved player was lost";
        }
        // Kill after a random number of acknowledged saves, at a random moment after the last.
        const int saves = std::uniform_int_distribution<int>(0, 4)(random);
        for (int seen = 0; seen < saves;)
        {
            const auto line = game.Line(20000);
            ASSERT_TRUE(line) << "round " << round << ": the output stopped";
            if (const auto saved = After(*line, "saved at "))
            {
                acknowledged = saved;
                ++seen;
            }
        }
        const int wait = std::uniform_int_distribution<int>(0, 30)(random);
        while (const auto line = game.Line(wait))
            if (const auto saved = After(*line, "saved at "))
                acknowledged = saved;
        game.Kill();
        // What was printed before the kill but not read yet is acknowledged too.
        while (const auto line = game.Line(0))
            if (const auto saved = After(*line, "saved at "))
                acknowledged = saved;
    }
    EXPECT_GE(resumes, kRounds / 2) << "most restarts resume a saved player";
}

} // namespace
