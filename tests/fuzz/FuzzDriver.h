#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz
{

// A seeded mutation loop for the readers of outside input, built by the normal compiler: inputs
// start from a corpus folder, each round stacks a few mutations (bit flips, inserted and removed
// bytes, repeated runs, words of the format, pieces of other inputs) and hands the result to the
// target. An exception that escapes the target, or one input that takes more than a second, is a
// finding: the input is written to the working folder and the run fails. The log is silenced.
struct FuzzOptions
{
    std::string corpus;          // folder of seed inputs
    std::uint64_t seed = 1;      // the same seed and budget give the same inputs
    double seconds = 0.0;        // time budget; 0: use iterations
    std::int64_t iterations = 0; // iteration budget when no time budget is given
    std::size_t maxBytes = 4096;
};

using Target = std::function<void(std::string_view input)>;

// The punctuation and literals of JSON, for the targets that read JSON documents.
std::vector<std::string> JsonWords(std::vector<std::string> more);

// Parses "--corpus DIR [--seed N] [--seconds S | --iterations N]" and runs; the process exit code.
int RunFuzzer(int argc, char** argv, std::string_view name, const std::vector<std::string>& words,
              const Target& target);

} // namespace fuzz
