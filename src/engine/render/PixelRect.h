/*
 * Rectangle arithmetic on a corner and a size, with the far edges computed on demand.
 */
#pragma once

#include "engine/Vector2.h"

#include <algorithm>

namespace engine::render
{

// A rectangle in target pixels, origin top left, y down.
struct PixelRect
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool empty() const { return w <= 0.0f || h <= 0.0f; }
    // Strict comparisons: rectangles that only share an edge do not overlap.
    bool Overlaps(const PixelRect& o) const
    {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // Disjoint inputs give a size of 0, not a negative one: x 0 to 10 against 15 to 20 gives l 15,
    // w 0.
    PixelRect Intersect(const PixelRect& o) const
    {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace engine::render
