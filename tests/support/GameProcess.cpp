/*
 * Starts the game as a child with its output on a pipe and its errors in a temporary file. Line
 * moves bytes from the pipe into buffer_ and hands out one line at a time, adding each to read_,
 * so that Said can still show everything the test has received.
 */
#include "support/GameProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support
{

GameProcess::GameProcess(const std::vector<std::string>& args)
{
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the game; the copy made as descriptor 1 stays
    // open.
    EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    const std::string errorsFile = (errors_.Path() / "err").string();
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
    // With the write end closed here, reading meets the end of output once the game's copy is
    // gone.
    out_ = fds[0];
}

GameProcess::~GameProcess()
{
    Kill();
    ::close(out_);
}

std::optional<std::string> GameProcess::Line(int ms)
{
    for (;;)
    {
        if (const auto end = buffer_.find('\n'); end != std::string::npos)
        {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            read_ += line + '\n';
            return line;
        }
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::read(out_, chunk, sizeof(chunk));
        // A last line without its newline is not returned; it stays in buffer_, where Said shows
        // it.
        if (n <= 0)
            return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> GameProcess::FirstAfterBoot()
{
    auto line = Line(20000);
    while (line && (line->starts_with("scene ") || line->starts_with("title: ") ||
                    line->starts_with("start-up: ") || line->starts_with("opening: ")))
        line = Line(20000);
    return line;
}

std::string GameProcess::Said() const
{
    std::ifstream in(errors_.Path() / "err");
    std::ostringstream errors;
    errors << in.rdbuf();
    return "output:\n" + read_ + buffer_ + "\nerrors:\n" + errors.str();
}

void GameProcess::Kill()
{
    // A second call, such as the destructor's after an explicit Kill, must not signal a process
    // already reaped.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

} // namespace testing_support
