#pragma once

#include "engine/Rect.h"

namespace engine::ui
{

// The screen rectangle (pixels, origin bottom left) a graphic is clipped to by its masks.
struct ClipRect
{
    bool active = false;
    Rect rect;

    ClipRect Intersect(const Rect& other) const { return {true, active ? rect.Intersect(other) : other}; }
    bool Contains(Vector2 p) const { return !active || rect.Contains(p); }
};

} // namespace engine::ui
