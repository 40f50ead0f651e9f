#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace services
{

// A small file only its owner may read (mode 0600), replaced whole so a crash leaves the old or
// the new content, never half of one.
class PrivateFile
{
public:
    // Keys and session records are a few bytes; a larger file is not one of them.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    static bool Write(const std::filesystem::path& file, const std::string& bytes, std::string& error);
    // None when the file does not exist; `error` is set when it exists but cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
};

} // namespace services
