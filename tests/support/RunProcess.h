#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support
{

struct ProcessResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Environment variables a run sets (a value) or removes (none); the rest are inherited.
using EnvironmentChanges = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct ProcessLimits
{
    // The largest file the program may write (RLIMIT_FSIZE): past it a write fails as on a full disk.
    std::optional<std::uint64_t> fileBytes;
};

// Runs a program with arguments (no shell) and collects its exit code and output; -1 when a signal
// ended it.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const EnvironmentChanges& environment = {}, const ProcessLimits& limits = {});

} // namespace testing_support
