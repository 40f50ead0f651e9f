#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Packaged files, loaded by a path relative to the assets root, written with '/' and usually
// without extension ("Database/StageData"). Bytes come back exactly as stored (line ends, no final
// newline). Paths that are absolute or contain ".." are refused and never reach the file system.
class Resources
{
public:
    enum class Status
    {
        Loaded,
        Missing, // no such file: often a normal answer
        Refused, // the path itself is not acceptable
        Failed   // the file is there but could not be read or parsed
    };

    // A load's answer: the value when loaded, else an empty value and a message.
    template <typename T>
    struct Result
    {
        Status status = Status::Missing;
        T value{};
        // The file that was used (or the path that was asked for), relative to the root.
        std::string file;
        // What went wrong, naming the file; empty when loaded.
        std::string message;

        bool Ok() const { return status == Status::Loaded; }
        explicit operator bool() const { return Ok(); }
    };

    struct NamedText
    {
        std::string name; // file name without extension
        std::string file; // relative to the root
        std::string text;
    };

    // The extensions tried after the path as given, in this order.
    static constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".csv", ".bytes"};

    // A larger file, or anything but a regular file, is not read (Status::Failed).
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    // Set once at start-up (tests point it at a fixture folder).
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Loads the path as given, else the first of path + kTextExtensions that exists. When several
    // exist, the first wins and a warning names them all.
    static Result<std::string> LoadText(std::string_view path);
    // Like LoadText, trying ".json" first; any JSON error names the file (and the
    // byte, line and column where known).
    static Result<nlohmann::json> LoadJson(std::string_view path);
    // Every text file directly in a folder (extensionless or one of kTextExtensions, not hidden),
    // sorted by file name. Empty path: the root itself.
    static Result<std::vector<NamedText>> LoadAllText(std::string_view folder);
    static bool Exists(std::string_view path);

private:
    static std::filesystem::path root_;
};

} // namespace engine
