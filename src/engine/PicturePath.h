#pragma once

#include <string>
#include <string_view>

namespace engine
{

// How tables, templates and screens name a picture: a path inside the assets folder, with or
// without its ".png" ("Sprite/Portrait/Kestra.png" and "Sprite/Portrait/Kestra" are one file). The
// sprite loader, the renderer, the content cache and the data check all read names through this
// one rule, so a picture that passes the check is one the game can show.
class PicturePath
{
public:
    static constexpr std::string_view kExtension = ".png";

    // The resource path (no extension) that `name` stands for; empty when `name` is empty or no
    // path inside the assets folder (absolute, "..", '\\').
    static std::string Of(std::string_view name);
    // Of as a view into `name`, for a caller that keeps `name` alive and wants no copy.
    static std::string_view Name(std::string_view name);
    // The file of a picture name, relative to the assets root; empty like Of.
    static std::string File(std::string_view name);
};

} // namespace engine
