#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine
{

// A file written whole and then put in place of another: the bytes go to a temporary file with a
// name of its own beside the target (so two writers never share one), are flushed to the disk and
// renamed over the target, so a crash leaves the old content or the new, never half of one.
class FileReplacement
{
public:
    // What a temporary name adds to its target's name, before the random part.
    static constexpr std::string_view kTemporaryMark = ".tmp.";

    // A new temporary file for `target`, with permissions `mode`; none with the reason.
    static std::unique_ptr<FileReplacement> Begin(const std::filesystem::path& target, mode_t mode,
                                                  std::string& reason);
    // Writes `bytes` to a temporary file and puts it in place of `target`.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, mode_t mode,
                      std::string& reason);
    // True for the name of a temporary file (a crashed writer's leftover, say).
    static bool IsTemporaryName(std::string_view fileName);

    // Removes the temporary file unless it was committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    bool Append(std::string_view bytes, std::string& reason);
    // Flushes the bytes to the disk, renames the file over the target and makes the rename durable.
    bool Commit(std::string& reason);

private:
    FileReplacement(std::filesystem::path target, std::filesystem::path temporary, int fd);

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_;
    bool committed_ = false;
};

} // namespace engine
