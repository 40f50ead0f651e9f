#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>

namespace services
{

// The JSON of the run's configuration file while its settings are read. Every key a reader looks up
// is noted, so that a key no reader knows (a misspelt one, say) is refused by its JSON pointer
// instead of being ignored.
class ConfigDocument
{
public:
    using Json = nlohmann::json;
    // A setting the readers refuse; the message starts with its JSON pointer.
    struct Bad : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    explicit ConfigDocument(Json root) : root_(std::move(root)) {}
    const Json& Root() const { return root_; }

    // The member `key` of `object` (found at `pointer`), noted as known; null when it is absent.
    // Throws Bad when `object` is not an object.
    const Json* Member(const Json& object, const std::string& pointer, const char* key);
    [[noreturn]] static void Refuse(const std::string& pointer, const std::string& expected);
    // The JSON pointers of the keys no reader looked up, joined by ", "; empty when there are none.
    std::string UnknownKeys() const;

    // A file or folder of the data folder: relative, and not leaving it with "..". Paths in the
    // configuration may not point elsewhere, so a settings file cannot make the game write outside.
    static bool InsideDataFolder(const std::filesystem::path& path);
    // A path text without a NUL: the file system would read it only up to the NUL, as another name.
    static bool NamesOneFile(const std::string& text);
    static constexpr const char* kOneFile = "a path without a NUL character";
    static constexpr const char* kInsideDataFolder =
        "a path inside the data folder (relative, and not leaving it with \"..\")";

private:
    void CollectUnknown(const Json& object, const std::string& pointer, std::string& out) const;

    Json root_;
    std::set<std::string> known_;
};

} // namespace services
