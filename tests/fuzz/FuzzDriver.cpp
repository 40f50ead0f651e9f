/*
 * Runs a target on the seed files in sorted order and then on mutated copies of them, until a time
 * or iteration budget is spent or a finding stops the run. RunFuzzer reads the options, loads the
 * corpus and asks the Mutator for an input once the seeds are used up. A finding is saved to disk
 * and ends the run with exit code 1, while bad options or an empty corpus give 2.
 */
#include "FuzzDriver.h"

#include "engine/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace fuzz
{

namespace
{

// Reads the regular files directly in the folder, without descending into subfolders.
std::vector<std::string> LoadCorpus(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory iteration has no specified order, and the Mutator picks seeds by index, so without
    // the sort one random seed could give different inputs on different machines.
    std::sort(files.begin(), files.end());
    std::vector<std::string> inputs;
    for (const auto& file : files)
    {
        std::ifstream in(file, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return inputs;
}

// Keeps references to the words and the corpus, so both must outlive it. The corpus must not be
// empty, because Next indexes it without a check.
class Mutator
{
public:
    Mutator(std::uint64_t seed, const std::vector<std::string>& words, const std::vector<std::string>& corpus,
            std::size_t maxBytes)
        : _random(seed), _words(words), _corpus(corpus), _maxBytes(maxBytes)
    {
    }

    std::string Next()
    {
        std::string input = _corpus[Below(_corpus.size())];
        // One to eight mutations are stacked on a copy of a seed. The size limit is applied after
        // the last one, so the string may grow past it in between.
        const std::size_t rounds = 1 + Below(8);
        for (std::size_t i = 0; i < rounds; ++i)
            Mutate(input);
        if (input.size() > _maxBytes)
            input.resize(_maxBytes);
        return input;
    }

private:
    // Gives a number from 0 to n - 1, or 0 when n is 0, so callers that index must rule out an
    // empty container first. The engine's sequence and the modulo are the same with every standard
    // library, which the standard distributions do not promise.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(_random() % n); }

    void Mutate(std::string& s)
    {
        // The range includes s.size(), so an insertion can also append at the end.
        const std::size_t at = Below(s.size() + 1);
        switch (Below(8))
        {
        case 0: // flip a bit
            if (!s.empty())
                s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1: // any byte
            if (!s.empty())
                s[Below(s.size())] = static_cast<char>(Below(256));
            break;
        case 2: // insert a byte
            s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
            break;
        case 3: // remove a run
            // erase stops at the end of the string, so a run longer than what is left is harmless.
            if (!s.empty())
                s.erase(Below(s.size()), 1 + Below(16));
            break;
        case 4: // repeat a run
            if (!s.empty())
            {
                const std::size_t from = Below(s.size());
                // The run is copied before the string changes, so every repeat inserts the same
                // bytes. With "abcd", from 1, a run of 2 and at 4, two repeats give "abcdbcbc".
                const std::string run = s.substr(from, 1 + Below(32));
                for (std::size_t n = 1 + Below(4); n > 0; --n)
                    s.insert(at, run);
            }
            break;
        // Two of the eight cases lead here, so words are picked twice as often as any other
        // mutation.
        case 5: // a word of the format
        case 6:
            if (!_words.empty())
                s.insert(at, _words[Below(_words.size())]);
            break;
        default: // a piece of another input
        {
            const std::string& other = _corpus[Below(_corpus.size())];
            if (!other.empty())
            {
                const std::size_t from = Below(other.size());
                s.insert(at, other.substr(from, 1 + Below(64)));
            }
            break;
        }
        }
    }

    std::mt19937_64 _random;
    const std::vector<std::string>& _words;
    const std::vector<std::string>& _corpus;
    std::size_t _maxBytes;
};

void Report(std::string_view name, std::int64_t iteration, const std::string& input, const std::string& what)
{
    // The iteration number in the name keeps findings from different iterations in separate files.
    const std::string file = std::string(name) + "-finding-" + std::to_string(iteration) + ".bin";
    std::ofstream(file, std::ios::binary) << input;
    std::fprintf(stderr, "%.*s: input %lld (%zu bytes, written to %s): %s\n", static_cast<int>(name.size()),
                 name.data(), static_cast<long long>(iteration), input.size(), file.c_str(), what.c_str());
}

} // namespace

std::vector<std::string> JsonWords(std::vector<std::string> more)
{
    for (const char* word : {"{", "}", "[", "]", ",", ":", "null", "true", "1e999", "-1e400", "\"\\u0000\""})
        more.emplace_back(word);
    return more;
}

int RunFuzzer(int argc, char** argv, std::string_view name, const std::vector<std::string>& words,
              const Target& target)
{
    FuzzOptions options;
    // Arguments are taken as key and value pairs. The bound i + 1 < argc guarantees that the value
    // exists, and an unknown key is skipped together with its value.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--corpus")
            options.corpus = value;
        else if (key == "--seed")
            options.seed = std::stoull(value);
        else if (key == "--seconds")
            options.seconds = std::stod(value);
        else if (key == "--iterations")
            options.iterations = std::stoll(value);
    }
    if (options.corpus.empty() || (options.seconds <= 0.0 && options.iterations <= 0))
    {
        std::fprintf(stderr, "usage: %s --corpus DIR [--seed N] (--seconds S | --iterations N)\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> corpus = LoadCorpus(options.corpus);
    if (corpus.empty())
    {
        std::fprintf(stderr, "%s: the corpus folder %s holds no input\n", argv[0], options.corpus.c_str());
        return 2;
    }

    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    Mutator mutator(options.seed, words, corpus, options.maxBytes);
    std::int64_t done = 0;
    // The seeds themselves first, then mutations until the budget is spent.
    for (std::int64_t i = 0;; ++i)
    {
        // A positive time budget takes precedence over iterations. Seeds count toward the
        // iteration budget: with 10 seeds and 100 iterations, 90 inputs are mutations.
        if (options.seconds > 0.0 ? Clock::now() >= deadline : i >= options.iterations)
            break;
        const std::string input = static_cast<std::size_t>(i) < corpus.size()
                                      ? corpus[static_cast<std::size_t>(i)]
                                      : mutator.Next();
        const auto before = Clock::now();
        try
        {
            target(input);
        }
        catch (const std::exception& e)
        {
            Report(name, i, input, std::string("escaped exception: ") + e.what());
            return 1;
        }
        catch (...)
        {
            Report(name, i, input, "escaped exception of an unknown type");
            return 1;
        }
        // The time is measured after the target returns, so a slow input is reported once it has
        // finished.
        if (Clock::now() - before > std::chrono::seconds(1))
        {
            Report(name, i, input, "one input took more than a second");
            return 1;
        }
        ++done;
    }
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.*s: %lld inputs from %zu seeds in %.1f s, no finding\n", static_cast<int>(name.size()),
                name.data(), static_cast<long long>(done), corpus.size(), spent);
    return 0;
}

} // namespace fuzz
