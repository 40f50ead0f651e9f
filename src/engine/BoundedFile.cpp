#include "engine/BoundedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine
{

namespace
{
std::string ErrnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, std::size_t maxBytes,
                                             std::string& reason)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once; checked below.
    const Descriptor in{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (in.fd < 0)
    {
        reason = ErrnoText(errno);
        return std::nullopt;
    }
    struct stat info
    {
    };
    if (::fstat(in.fd, &info) != 0)
    {
        reason = ErrnoText(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
    {
        reason = "not a regular file";
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    {
        reason = fmt::format("{} bytes, more than the {} allowed", info.st_size, maxBytes);
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[8192];
    while (true)
    {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            reason = ErrnoText(errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > maxBytes)
        {
            reason = fmt::format("more than the {} bytes allowed", maxBytes);
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace engine
