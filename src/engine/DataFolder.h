#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine
{

// The folder where a run keeps its saves, caches and preferences: the folder given on the command
// line, else $XDG_DATA_HOME/idlerpg, else $HOME/.local/share/idlerpg. Resolving creates it, unless
// told to refuse a missing one.
class DataFolder
{
public:
    // Reads an environment variable; tests pass their own.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr const char* kAppFolderName = "idlerpg";
    // Whether resolving creates a missing folder (the game) or refuses it (a tool that only works on
    // a game's existing folder).
    enum class Missing
    {
        Create,
        Refuse,
    };

    // An empty explicit folder means "not given".
    static DataFolder Resolve(const std::filesystem::path& explicitFolder = {},
                              Missing missing = Missing::Create);
    static DataFolder Resolve(const std::filesystem::path& explicitFolder, const Environment& environment,
                              Missing missing = Missing::Create);
    static std::optional<std::string> SystemEnvironment(const std::string& name);

    bool Ok() const { return error_.empty(); }
    // The absolute folder; empty when resolving failed.
    const std::filesystem::path& Path() const { return path_; }
    // Why there is no folder: which folder, where it came from, and the system's reason.
    const std::string& Error() const { return error_; }

private:
    std::filesystem::path path_;
    std::string error_;
};

} // namespace engine
