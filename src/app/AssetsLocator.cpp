/*
 * Tries three sources in a fixed order and returns the first folder that holds a Database
 * subfolder. A folder named by the caller or the environment that fails this test ends the search
 * with an error, so a mistyped path is reported and not replaced by another copy.
 */
#include "app/AssetsLocator.h"

#include <cstdlib>
#include <system_error>

namespace app
{

namespace
{
bool IsAssetsFolder(const std::filesystem::path& p)
{
    std::error_code ec;
    return std::filesystem::is_directory(p / "Database", ec);
}
} // namespace

std::optional<std::filesystem::path> AssetsLocator::Find(const std::string& given, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!given.empty())
    {
        if (IsAssetsFolder(given))
            return fs::absolute(given, ec);
        error = "assets folder '" + given + "' has no Database folder";
        return std::nullopt;
    }
    if (const char* env = std::getenv("IDLERPG_ASSETS"); env && *env)
    {
        if (IsAssetsFolder(env))
            return fs::absolute(env, ec);
        error = std::string("IDLERPG_ASSETS='") + env + "' has no Database folder";
        return std::nullopt;
    }
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    for (fs::path dir = ec ? fs::current_path() : exe.parent_path(); !dir.empty(); dir = dir.parent_path())
    {
        if (IsAssetsFolder(dir / "assets"))
            return dir / "assets";
        // The parent of the root is the root itself, so without this stop a search that finds
        // nothing would loop forever.
        if (dir == dir.root_path())
            break;
    }
    error = "no assets folder found next to the executable; pass --assets DIR";
    return std::nullopt;
}

} // namespace app
