/*
 * Reduces a picture name to one checked form; Of and File build on Name, so a refused name comes
 * out empty from both.
 */
#include "engine/PicturePath.h"

namespace engine
{

std::string_view PicturePath::Name(std::string_view name)
{
    if (name.ends_with(kExtension))
        name.remove_suffix(kExtension.size());
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || (name.size() > 1 && name[1] == ':'))
        return {};
    return name;
}

std::string PicturePath::Of(std::string_view name)
{
    return std::string(Name(name));
}

std::string PicturePath::File(std::string_view name)
{
    std::string path = Of(name);
    // Without this test a refused name would become a bare ".png".
    if (!path.empty())
        path += kExtension;
    return path;
}

} // namespace engine
