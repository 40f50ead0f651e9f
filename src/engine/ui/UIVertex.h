#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

namespace engine::ui
{

// One corner of a UI triangle. Positions are in the graphic's local rectangle (canvas units) or,
// once mapped, in screen pixels (origin bottom left); uv (0, 0) is the top left of the sprite.
struct UIVertex
{
    Vector2 position;
    Vector2 uv;
    Color color;
};

} // namespace engine::ui
