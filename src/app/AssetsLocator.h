#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app
{

// Finds the packaged assets folder: the one given, else IDLERPG_ASSETS, else an "assets" folder
// next to the executable or in one of its parent folders (a build folder inside the checkout).
class AssetsLocator
{
public:
    static std::optional<std::filesystem::path> Find(const std::string& given, std::string& error);
};

} // namespace app
