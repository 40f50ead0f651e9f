#pragma once

#include "engine/Vector2.h"
#include "engine/ui/RectOffset.h"

#include <string>
#include <string_view>

namespace engine::ui
{

// What the toolkit knows of an image: its resource path (no extension), its size in pixels and
// the borders a sliced image keeps unstretched. Sizes come from the PNG header of the packaged
// file unless registered (borders are registered by whoever knows them).
class Sprite
{
public:
    std::string path;
    Vector2 size;
    RectOffset border;

    // nullptr when the path names no readable image; looked up once per path.
    static const Sprite* Find(std::string_view path);
    static void Register(Sprite sprite);
    static void Clear();
};

} // namespace engine::ui
