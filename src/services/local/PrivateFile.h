#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace services
{

// A file only its owner may read or write (mode 0600): the session, the install key, the pseudonym
// salt, the database. Replaced whole so a crash leaves the old or the new content, never half of one.
// One that another user owns is refused, and one of the user's own that others could read is made
// owner-only again with a warning.
class PrivateFile
{
public:
    // Keys and session records are a few bytes; a larger file is not one of them.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    static bool Write(const std::filesystem::path& file, const std::string& bytes, std::string& error);
    // None when the file does not exist; `error` is set when it exists but is refused or unreadable.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
    // Checks the file when it exists: false with `error` for one that is not a regular file or
    // belongs to another user; one that others may use is put back to 0600 with a warning.
    static bool Guard(const std::filesystem::path& file, std::string& error);
    // Guards the file, creating it empty at 0600 when it is missing (for a file another library
    // writes, which then keeps that mode).
    static bool Prepare(const std::filesystem::path& file, std::string& error);
};

} // namespace services
