/*
 * Gives each object a folder of its own, writes files below it and deletes the whole tree with the
 * object, so a path returned by Write is good only while the TempDir lives.
 */
#include "support/TempDir.h"

#include <atomic>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace testing_support
{

TempDir::TempDir(std::string_view prefix)
{
    static std::atomic<unsigned> counter{0};
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        auto candidate = std::filesystem::temp_directory_path() /
                         (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++) + "-" + std::to_string(rd() % 100000));
        // False means a folder of that name already exists, so the loop draws another name instead
        // of sharing it.
        if (std::filesystem::create_directory(candidate))
        {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir()
{
    // With an error_code a failed removal is ignored instead of throwing filesystem_error out of a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::filesystem::path& relative, std::string_view bytes) const
{
    auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

} // namespace testing_support
