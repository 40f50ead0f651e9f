#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

// The one way a file that came from outside (assets, settings, keys, saves, configurations, fonts)
// is opened: only a regular file (symbolic links followed) and only up to a size limit, opened
// without blocking, so that a link to /dev/zero, a FIFO or a device neither hangs nor fills the
// memory. Every failure comes back as a reason, naming neither the file nor the limit's owner: the
// caller names them.
class BoundedFile
{
public:
    struct CloseFile
    {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using Handle = std::unique_ptr<std::FILE, CloseFile>;

    // The whole file.
    static std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& reason);
    // As Read, except that a file that does not exist is no error: nothing, and `reason` empty.
    static std::optional<std::string> ReadIfPresent(const std::filesystem::path& file, std::size_t maxBytes,
                                                    std::string& reason);
    // As Read, and also the whole of a pipe (a shell's `<(...)`), read until its writer closes it, up
    // to the size limit, giving up when it stays silent for `waitSeconds`.
    static std::optional<std::string> ReadFileOrPipe(const std::filesystem::path& file, std::size_t maxBytes,
                                                     int waitSeconds, std::string& reason);
    // At most the first `count` bytes (fewer when the file is shorter), whatever its size.
    static std::optional<std::string> ReadHead(const std::filesystem::path& file, std::size_t count,
                                               std::string& reason);
    // The file in pieces, for contents too large to hold at once; `piece` returns false to stop early.
    static bool Stream(const std::filesystem::path& file, std::size_t maxBytes,
                       const std::function<bool(std::string_view piece)>& piece, std::string& reason);
    // The file opened for reading, for a library that reads it by itself (pictures, sounds, fonts).
    static Handle Open(const std::filesystem::path& file, std::size_t maxBytes, std::string& reason);
    // The file's bytes mapped read-only, for a library that reads it at random again and again (fonts):
    // no read or seek per access. The mapping lives as long as the returned object.
    class Mapped
    {
    public:
        Mapped() = default;
        Mapped(const Mapped&) = delete;
        Mapped& operator=(const Mapped&) = delete;
        ~Mapped();
        std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

    private:
        friend class BoundedFile;
        void* data_ = nullptr;
        std::size_t size_ = 0;
    };
    static std::unique_ptr<Mapped> Map(const std::filesystem::path& file, std::size_t maxBytes,
                                       std::string& reason);
    // Appends to the file, made when missing; anything but a regular file is refused unwritten.
    static bool Append(const std::filesystem::path& file, std::string_view bytes, std::string& reason);
};

} // namespace engine
