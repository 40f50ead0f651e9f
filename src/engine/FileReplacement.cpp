/*
 * Writes new content beside a target and swaps it in with a rename. Begin creates the temporary
 * file, Append fills it, and Commit syncs, closes and renames it, in that order; Write chains the
 * three. The object owns both the descriptor and the temporary name, so destroying it before a
 * successful Commit closes and deletes what was made. Failures come back as false or null with the
 * system's text in reason.
 */
#include "engine/FileReplacement.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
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

constexpr std::string_view kRandomPart = "XXXXXX";
} // namespace

std::unique_ptr<FileReplacement> FileReplacement::Begin(const std::filesystem::path& target, mode_t mode,
                                                        std::string& reason)
{
    // For "a.txt" the template is "a.txt.tmp.XXXXXX". It stays in the target's folder because
    // rename cannot cross file systems, and mkostemp overwrites the X's in place, so name then
    // holds the real path.
    std::string name = target.string();
    name += kTemporaryMark;
    name += kRandomPart;
    // mkostemp makes the file 0600 and the name unique; the wanted mode follows.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
    {
        reason = ErrnoText(errno);
        return nullptr;
    }
    if (::fchmod(fd, mode) != 0)
    {
        // Read errno before close and unlink, which may overwrite it.
        reason = ErrnoText(errno);
        ::close(fd);
        ::unlink(name.c_str());
        return nullptr;
    }
    return std::unique_ptr<FileReplacement>(new FileReplacement(target, name, fd));
}

bool FileReplacement::Write(const std::filesystem::path& target, std::string_view bytes, mode_t mode,
                            std::string& reason)
{
    const auto file = Begin(target, mode, reason);
    return file && file->Append(bytes, reason) && file->Commit(reason);
}

bool FileReplacement::IsTemporaryName(std::string_view fileName)
{
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    // "a.tmp.Ab12Cd" has its mark at 1 and 1 + 5 + 6 = 12 characters, so it passes; a mark at 0
    // would leave no target name.
    if (mark == std::string_view::npos || mark == 0 ||
        fileName.size() != mark + kTemporaryMark.size() + kRandomPart.size())
        return false;
    const std::string_view random = fileName.substr(mark + kTemporaryMark.size());
    return random.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
           std::string_view::npos;
}

FileReplacement::FileReplacement(std::filesystem::path target, std::filesystem::path temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd)
{
}

FileReplacement::~FileReplacement()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlink(temporary_.c_str());
}

bool FileReplacement::Append(std::string_view bytes, std::string& reason)
{
    std::size_t done = 0;
    while (done < bytes.size())
    {
        // write may take only part of the bytes, so done advances by what was accepted; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            reason = n < 0 ? ErrnoText(errno) : std::string("nothing written");
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FileReplacement::Commit(std::string& reason)
{
    const int fd = fd_;
    // Given up before closing, so the destructor cannot close a number that has since been reused.
    fd_ = -1;
    // The bytes must be on disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0)
    {
        reason = ErrnoText(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0)
    {
        reason = ErrnoText(errno);
        return false;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    {
        reason = ErrnoText(errno);
        return false;
    }
    committed_ = true;
    // The rename itself reaches the disk with the folder's entry.
    const auto folder = target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace engine
