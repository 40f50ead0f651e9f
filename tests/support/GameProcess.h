#pragma once

#include "support/TempDir.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support
{

// The game executable as a child process whose output is read line by line while it runs; killed
// when the object goes.
class GameProcess
{
public:
    explicit GameProcess(const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The next whole line, waiting at most `ms`; none at the end of the output or the time-out.
    std::optional<std::string> Line(int ms);
    // The first line after the boot chain's own: who plays.
    std::optional<std::string> FirstAfterBoot();
    void Kill();
    // What the game has printed so far, on its output and on its errors, for a failure's message.
    std::string Said() const;

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::string read_;
    TempDir errors_{"idlerpg-game"};
};

} // namespace testing_support
