/*
 * Opens files, refuses what is too large or not regular (bar a pipe where the caller accepts one),
 * and moves their bytes in or out. Each public function of BoundedFile starts in OpenRegular,
 * which checks the open descriptor, and then hands it on: to StreamFrom, directly or through
 * ReadOpened, to a mapping, to a stdio handle or to a write loop. Descriptor closes on every early
 * return, so a path that gives its descriptor away has to call Release. Failure comes back as an
 * empty result or false, with the cause in `reason`.
 */
#include "engine/BoundedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <fmt/format.h>
#include <limits>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine
{

namespace
{

// Serves both as a size limit and as a byte count; no total can exceed it, so a check against it
// never fires.
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

std::string ErrnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

struct Descriptor
{
    int fd = -1;
    explicit Descriptor(int opened) : fd(opened) {}
    // Takes the number out of the source, which is left at -1; otherwise both destructors would
    // close the same descriptor.
    Descriptor(Descriptor&& other) noexcept : fd(other.Release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int Release()
    {
        const int released = fd;
        fd = -1;
        return released;
    }
};

// Opens without blocking (a FIFO with no writer or reader answers at once) and keeps the descriptor
// only for a regular file of at most `maxBytes`. `missing` tells a file that does not exist.
Descriptor OpenRegular(const std::filesystem::path& file, int flags, std::size_t maxBytes,
                       std::string& reason, bool* missing = nullptr, bool* pipe = nullptr)
{
    // The mode 0666, cut down by the umask, matters only when `flags` has O_CREAT. O_CLOEXEC keeps
    // the descriptor out of programs started by exec, and O_NOCTTY keeps a terminal from becoming
    // the controlling one.
    Descriptor opened(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
    struct stat info
    {
    };
    if (opened.fd < 0)
    {
        // Saved first, because the stat below may overwrite errno.
        const int error = errno;
        if (missing)
            *missing = error == ENOENT;
        // A FIFO without a reader refuses a writer with "no such device", which says nothing useful.
        reason = ::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode) ? "not a regular file"
                                                                            : ErrnoText(error);
        return opened;
    }
    // Asks the descriptor, not the path, so the answer is about the very file that was opened even
    // if the path has since been replaced.
    if (::fstat(opened.fd, &info) != 0)
        reason = ErrnoText(errno);
    else if (pipe && S_ISFIFO(info.st_mode))
    {
        *pipe = true;
        return opened;
    }
    else if (!S_ISREG(info.st_mode))
        reason = "not a regular file";
    else if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        reason = fmt::format("{} bytes, more than the {} allowed", info.st_size, maxBytes);
    else
        return opened;
    // `opened` still owns the refused file and closes it on the way out; the caller sees only a
    // negative fd and `reason`.
    return Descriptor(-1);
}

// `waitMs` is how long a pipe may stay silent; a regular file never makes a read wait.
bool StreamFrom(int fd, std::size_t maxBytes, const std::function<bool(std::string_view)>& piece,
                std::string& reason, int waitMs = 0)
{
    char buffer[64 * 1024];
    std::size_t total = 0;
    while (true)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN && waitMs > 0)
        {
            // An empty pipe whose writer is still there answers EAGAIN instead of blocking, so the
            // waiting happens here. The time starts afresh on each wait: it limits one silence,
            // not the whole transfer. If poll itself fails, other than by a signal, its errno is
            // what gets reported below.
            pollfd wait{fd, POLLIN, 0};
            const int ready = ::poll(&wait, 1, waitMs);
            if (ready == 0)
            {
                reason = fmt::format("nothing came through the pipe for {} s", waitMs / 1000);
                return false;
            }
            if (ready > 0 || errno == EINTR)
                continue;
        }
        if (got < 0)
        {
            reason = ErrnoText(errno);
            return false;
        }
        if (got == 0)
            return true;
        // Counted before the piece is handed over, so the piece that crosses the limit is never
        // delivered, though earlier ones already were.
        total += static_cast<std::size_t>(got);
        // A file that grows while it is read is held to the same limit.
        if (total > maxBytes)
        {
            reason = fmt::format("more than the {} bytes allowed", maxBytes);
            return false;
        }
        if (!piece(std::string_view(buffer, static_cast<std::size_t>(got))))
            return true;
    }
}

std::optional<std::string> ReadOpened(Descriptor in, std::size_t maxBytes, std::size_t count,
                                      std::string& reason)
{
    std::string bytes;
    const bool read = StreamFrom(
        in.fd, maxBytes,
        [&](std::string_view piece)
        {
            // Cuts the last piece to what is still wanted. With a count of 100000 and full
            // 65536-byte reads, the second piece gives 34464 bytes, and the false returned next
            // ends the reading, which StreamFrom counts as success.
            bytes.append(piece.substr(0, count - bytes.size()));
            return bytes.size() < count;
        },
        reason);
    if (!read)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::string> BoundedFile::Read(const std::filesystem::path& file, std::size_t maxBytes,
                                             std::string& reason)
{
    Descriptor in = OpenRegular(file, O_RDONLY, maxBytes, reason);
    if (in.fd < 0)
        return std::nullopt;
    return ReadOpened(std::move(in), maxBytes, kUnlimited, reason);
}

std::optional<std::string> BoundedFile::ReadIfPresent(const std::filesystem::path& file, std::size_t maxBytes,
                                                      std::string& reason)
{
    bool missing = false;
    Descriptor in = OpenRegular(file, O_RDONLY, maxBytes, reason, &missing);
    if (in.fd < 0)
    {
        if (missing)
            reason.clear();
        return std::nullopt;
    }
    return ReadOpened(std::move(in), maxBytes, kUnlimited, reason);
}

std::optional<std::string> BoundedFile::ReadFileOrPipe(const std::filesystem::path& file,
                                                       std::size_t maxBytes, int waitSeconds,
                                                       std::string& reason)
{
    bool pipe = false;
    Descriptor in = OpenRegular(file, O_RDONLY, maxBytes, reason, nullptr, &pipe);
    if (in.fd < 0)
        return std::nullopt;
    std::string bytes;
    if (!StreamFrom(
            in.fd, maxBytes,
            [&](std::string_view piece)
            {
                bytes.append(piece);
                return true;
            },
            reason, pipe ? waitSeconds * 1000 : 0))
        return std::nullopt;
    // A FIFO nobody writes to reads as ended at once.
    if (pipe && bytes.empty())
    {
        reason = "a pipe with nothing written to it";
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> BoundedFile::ReadHead(const std::filesystem::path& file, std::size_t count,
                                                 std::string& reason)
{
    // The file's own size is no reason to refuse here, since `count` alone bounds what is kept in
    // memory.
    Descriptor in = OpenRegular(file, O_RDONLY, kUnlimited, reason);
    if (in.fd < 0)
        return std::nullopt;
    return ReadOpened(std::move(in), kUnlimited, count, reason);
}

bool BoundedFile::Stream(const std::filesystem::path& file, std::size_t maxBytes,
                         const std::function<bool(std::string_view piece)>& piece, std::string& reason)
{
    // A failure halfway leaves the caller with the pieces it has already received, so false means
    // that those are incomplete.
    Descriptor in = OpenRegular(file, O_RDONLY, maxBytes, reason);
    return in.fd >= 0 && StreamFrom(in.fd, maxBytes, piece, reason);
}

BoundedFile::Mapped::~Mapped()
{
    if (data_)
        ::munmap(data_, size_);
}

std::unique_ptr<BoundedFile::Mapped> BoundedFile::Map(const std::filesystem::path& file, std::size_t maxBytes,
                                                      std::string& reason)
{
    Descriptor in = OpenRegular(file, O_RDONLY, maxBytes, reason);
    if (in.fd < 0)
        return nullptr;
    struct stat info
    {
    };
    if (::fstat(in.fd, &info) != 0)
    {
        reason = ErrnoText(errno);
        return nullptr;
    }
    auto mapped = std::make_unique<Mapped>();
    // mmap refuses a length of zero, so an empty file succeeds with null data, which the
    // destructor then skips.
    if (info.st_size == 0)
        return mapped; // nothing to map; an empty view
    // The mapping stays valid after `in` closes its descriptor on return.
    void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, in.fd, 0);
    if (data == MAP_FAILED)
    {
        reason = ErrnoText(errno);
        return nullptr;
    }
    mapped->data_ = data;
    mapped->size_ = static_cast<std::size_t>(info.st_size);
    return mapped;
}

BoundedFile::Handle BoundedFile::Open(const std::filesystem::path& file, std::size_t maxBytes,
                                      std::string& reason)
{
    Descriptor in = OpenRegular(file, O_RDONLY, maxBytes, reason);
    if (in.fd < 0)
        return nullptr;
    Handle handle(::fdopen(in.fd, "rb"));
    if (!handle)
    {
        reason = ErrnoText(errno);
        return nullptr;
    }
    // From here fclose closes the descriptor, so `in` must let go of it. This comes after the null
    // check because a failed fdopen takes nothing over, and `in` then still has to close it.
    in.Release();
    return handle;
}

bool BoundedFile::Append(const std::filesystem::path& file, std::string_view bytes, std::string& reason)
{
    Descriptor out = OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT, kUnlimited, reason);
    if (out.fd < 0)
        return false;
    while (!bytes.empty())
    {
        // write may take fewer bytes than offered, so the loop goes on with the rest. Bytes
        // written before an error stay in the file.
        const ssize_t put = ::write(out.fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
        {
            reason = ErrnoText(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    // Closed by hand because some file systems report a failed write only at close, and the
    // destructor ignores that result. Release keeps the destructor from closing it a second time.
    if (::close(out.Release()) != 0)
    {
        reason = ErrnoText(errno);
        return false;
    }
    return true;
}

} // namespace engine
