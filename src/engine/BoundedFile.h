#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine
{

// Reads a whole file that came from outside (assets, preferences, saves): only a regular file
// (symbolic links followed) and only up to a size limit, so that a link to /dev/zero, a FIFO or a
// device neither blocks nor fills the memory.
class BoundedFile
{
public:
    // The bytes, or nothing with the reason (naming neither the file nor the limit's owner).
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& reason);
};

} // namespace engine
