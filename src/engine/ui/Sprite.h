#pragma once

#include "engine/Vector2.h"
#include "engine/ui/RectOffset.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui
{

// What the toolkit knows of an image: its resource path (no extension), its size and the borders a
// sliced image keeps unstretched, both in canvas units. Both come from the packaged files: the
// size from the PNG header of "<path>.png", the borders and the scale from the sprite data beside
// it, "<path>.sprite.json", which the art tools write:
//   {"border": {"left": 24, "right": 24, "top": 24, "bottom": 24}, "scale": 4}
// Borders are in picture pixels; the scale is canvas units per picture pixel (1 when absent). A
// picture without data is drawn whole at its pixel size. Since the one reader takes both, no
// loading order can give a sprite without its borders.
class Sprite
{
public:
    std::string path;
    Vector2 size;
    RectOffset border;

    // nullptr when the path names no readable image (read by PicturePath, so with or without its
    // ".png"); looked up once per path. Data that cannot be
    // used is reported in the log and leaves the picture whole at its pixel size.
    static const Sprite* Find(std::string_view path);
    // Forgets every sprite looked up (after the assets folder changed).
    static void Clear();
    // Moves at every Clear: a sprite found at one count stays where it is while the count stays.
    static std::uint64_t Generation() { return generation_; }

private:
    static inline std::uint64_t generation_ = 0;
};

} // namespace engine::ui
