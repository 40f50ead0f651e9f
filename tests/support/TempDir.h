#pragma once

#include <filesystem>
#include <string_view>

namespace testing_support
{

// A fresh folder under the system temp folder, removed with its contents on destruction.
class TempDir
{
public:
    explicit TempDir(std::string_view prefix = "idlerpg-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file below the folder (creating folders) and returns its path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace testing_support
