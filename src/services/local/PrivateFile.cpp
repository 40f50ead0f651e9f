#include "services/local/PrivateFile.h"

#include "engine/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace services
{

bool PrivateFile::Write(const std::filesystem::path& file, const std::string& bytes, std::string& error)
{
    const std::filesystem::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        error = "cannot write " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    // The mode is set again in case the file was there before with a wider one.
    bool ok = ::fchmod(fd, 0600) == 0;
    std::size_t written = 0;
    while (ok && written < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0)
    {
        error = "cannot write " + file.string() + ": " + std::strerror(ok ? errno : saved);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> PrivateFile::Read(const std::filesystem::path& file, std::string& error)
{
    std::string reason;
    auto bytes = engine::BoundedFile::ReadIfPresent(file, kMaxBytes, reason);
    if (!reason.empty())
        error = "cannot read " + file.string() + ": " + reason;
    return bytes;
}

} // namespace services
