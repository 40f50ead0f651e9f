#pragma once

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

// Runs a program with arguments (no shell) and collects its exit code and output.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const EnvironmentChanges& environment = {});

} // namespace testing_support
