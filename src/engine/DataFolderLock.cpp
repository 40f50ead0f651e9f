#include "engine/DataFolderLock.h"

#include "engine/FileReplacement.h"
#include "engine/Log.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <fmt/format.h>
#include <string_view>
#include <sys/file.h>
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

// The process id the holder wrote into the lock file, when it is there.
std::string HolderOf(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    const char* end = text + (n > 0 ? n : 0);
    const auto parsed = std::from_chars(text, end, pid);
    return parsed.ec == std::errc{} && pid > 0 ? fmt::format(" (process {})", pid) : std::string();
}
} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error)
{
    const auto file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
    {
        error = fmt::format("cannot lock the data folder {}: {}", folder.string(), ErrnoText(errno));
        return nullptr;
    }
    int locked = 0;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
    {
        const int reason = errno;
        error = reason == EWOULDBLOCK
                    ? fmt::format("the data folder {} is in use by another game{}; one data folder serves "
                                  "one game at a time",
                                  folder.string(), HolderOf(fd))
                    : fmt::format("cannot lock the data folder {}: {}", folder.string(), ErrnoText(reason));
        ::close(fd);
        return nullptr;
    }
    // Who holds it, for the message of the game that is refused.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::Warning("cannot note the process in {}: {}", file.string(), ErrnoText(errno));
    RemoveLeftovers(folder);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock()
{
    ::close(fd_);
}

void DataFolderLock::RemoveLeftovers(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are not followed: only the folder's own files are the holder's to remove.
    for (auto it =
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        std::error_code entry;
        if (it->is_symlink(entry) || !it->is_regular_file(entry) ||
            !FileReplacement::IsTemporaryName(it->path().filename().string()))
            continue;
        if (fs::remove(it->path(), entry))
            Log::Info("removed {}, left by a run that stopped while writing", it->path().string());
    }
}

} // namespace engine
