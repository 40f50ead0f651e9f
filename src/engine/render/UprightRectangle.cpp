/*
 * Takes the bounds of the six corners, notes for each triangle which corners of the bounds it
 * touches, and compares the two sets. The result is written only on success.
 */
#include "engine/render/UprightRectangle.h"

#include <algorithm>
#include <bit>

namespace engine::render
{

bool UprightRectangle(const Vector2 (&corners)[6], PixelRect& rectangle)
{
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& p : corners)
    {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (!(x1 > x0 && y1 > y0))
        return false;
    unsigned seen[2] = {0, 0};
    for (int i = 0; i < 6; ++i)
    {
        const Vector2& p = corners[i];
        const bool right = p.x == x1, bottom = p.y == y1;
        if ((!right && p.x != x0) || (!bottom && p.y != y0))
            return false;
        seen[i / 3] |= 1u << ((right ? 1 : 0) | (bottom ? 2 : 0));
    }
    if (std::popcount(seen[0]) != 3 || std::popcount(seen[1]) != 3)
        return false;
    // Each mask lacks one bit, whose index names the missing corner. Opposite corners differ in
    // both bits: 1 (top right) and 2 (bottom left) give 3.
    const int out0 = std::countr_zero(~seen[0] & 15u), out1 = std::countr_zero(~seen[1] & 15u);
    if ((out0 ^ out1) != 3)
        return false;
    rectangle = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

} // namespace engine::render
