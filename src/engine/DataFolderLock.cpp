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

// Takes the lock of an open descriptor without waiting: 0, or the errno.
int LockNow(int fd)
{
    int locked = 0;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

std::string Refusal(const std::filesystem::path& folder, int reason, const std::string& holder)
{
    return reason == EWOULDBLOCK
               ? fmt::format("the data folder {} is in use by another game{}; one data folder serves "
                             "one game at a time",
                             folder.string(), holder)
               : fmt::format("cannot lock the data folder {}: {}", folder.string(), ErrnoText(reason));
}
} // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                        std::string& error)
{
    const auto file = folder / kFileName;
    // The folder itself is locked: a lock file deleted (or replaced) while a game runs would let a
    // second game take a new one. The file's lock is kept too, for games that only take that one,
    // and the file names the holder.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
    {
        error = fmt::format("cannot lock the data folder {}: {}", folder.string(), ErrnoText(errno));
        return nullptr;
    }
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
    {
        error = fmt::format("cannot lock the data folder {}: {}", folder.string(), ErrnoText(errno));
        ::close(folderFd);
        return nullptr;
    }
    int reason = LockNow(folderFd);
    if (reason == 0)
        reason = LockNow(fd);
    if (reason != 0)
    {
        error = Refusal(folder, reason, HolderOf(fd));
        ::close(fd);
        ::close(folderFd);
        return nullptr;
    }
    // Who holds it, for the message of the game that is refused.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::Warning("cannot note the process in {}: {}", file.string(), ErrnoText(errno));
    RemoveLeftovers(folder);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd, folderFd));
}

DataFolderLock::~DataFolderLock()
{
    ::close(fd_);
    ::close(folderFd_);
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
