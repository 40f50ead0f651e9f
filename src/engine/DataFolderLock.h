#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine
{

// One game at a time in a data folder: an advisory lock (flock) on the folder and on a file in it,
// held until the lock is destroyed or the process ends, however it ends. A second game on the same
// folder would write its own saves over the first one's.
class DataFolderLock
{
public:
    static constexpr const char* kFileName = "idlerpg.lock";

    // Takes the folder's lock without waiting; none, with a message naming the folder and the
    // process that holds it, when another holds it. The holder alone writes in the folder, so the
    // temporary files a crashed holder left are removed here.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    DataFolderLock(int fd, int folderFd) : fd_(fd), folderFd_(folderFd) {}
    static void RemoveLeftovers(const std::filesystem::path& folder);

    int fd_;
    int folderFd_;
};

} // namespace engine
