/*
 * Keeps files at mode 0600 and returns every failure as text in an error string. Read runs Guard
 * before it opens the file, and Prepare falls back on Guard when the file already exists, so both
 * refuse the same files. Write makes no such check and hands the replacement to
 * engine::FileReplacement. Nothing is remembered between calls.
 */
#include "services/local/PrivateFile.h"

#include "engine/BoundedFile.h"
#include "engine/FileReplacement.h"
#include "engine/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace services
{

namespace
{
constexpr mode_t kOwnerOnly = 0600;

std::string ErrnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}
} // namespace

bool PrivateFile::Write(const std::filesystem::path& file, const std::string& bytes, std::string& error)
{
    std::string reason;
    if (engine::FileReplacement::Write(file, bytes, kOwnerOnly, reason))
        return true;
    error = "cannot write " + file.string() + ": " + reason;
    return false;
}

std::optional<std::string> PrivateFile::Read(const std::filesystem::path& file, std::string& error)
{
    // Guard passes a missing file, so absence is left to ReadIfPresent and is no error here.
    if (!Guard(file, error))
        return std::nullopt;
    std::string reason;
    auto bytes = engine::BoundedFile::ReadIfPresent(file, kMaxBytes, reason);
    // The error is assigned only when there is a reason and is not cleared otherwise, so a caller
    // that tells a missing file from an unreadable one by it has to pass it in empty.
    if (!reason.empty())
        error = "cannot read " + file.string() + ": " + reason;
    return bytes;
}

bool PrivateFile::Guard(const std::filesystem::path& file, std::string& error)
{
    struct stat info
    {
    };
    if (::stat(file.c_str(), &info) != 0)
    {
        if (errno == ENOENT)
            return true;
        error = fmt::format("cannot check {}: {}", file.string(), ErrnoText(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode))
    {
        error = fmt::format("{} is not a regular file", file.string());
        return false;
    }
    // Another user could have written it, or read what it keeps.
    if (info.st_uid != ::geteuid())
    {
        error = fmt::format("{} belongs to another user (uid {}), not to this one (uid {}); it is not used: "
                            "remove it, or give it to this user with mode 0600",
                            file.string(), info.st_uid, ::geteuid());
        return false;
    }
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file type. Mode
    // 0644 leaves 0044 outside 0600 and is narrowed; 0400 leaves nothing and stays as it is.
    const mode_t mode = info.st_mode & 07777;
    if ((mode & ~kOwnerOnly) == 0)
        return true;
    if (::chmod(file.c_str(), kOwnerOnly) != 0)
    {
        error = fmt::format("{} is open to other users (mode {:04o}) and cannot be made owner-only: {}",
                            file.string(), mode, ErrnoText(errno));
        return false;
    }
    engine::Log::Warning("{} was open to other users (mode {:04o}); it is owner-only (0600) again",
                         file.string(), mode);
    return true;
}

bool PrivateFile::Prepare(const std::filesystem::path& file, std::string& error)
{
    // O_EXCL fails with EEXIST when the name is taken, so success means this call made the file;
    // an existing one goes on to Guard.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, kOwnerOnly);
    if (fd >= 0)
    {
        // The mode was cut by the umask at most, never widened.
        ::close(fd);
        return true;
    }
    if (errno != EEXIST)
    {
        error = fmt::format("cannot create {}: {}", file.string(), ErrnoText(errno));
        return false;
    }
    return Guard(file, error);
}

} // namespace services
