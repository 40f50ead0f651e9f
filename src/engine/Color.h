/*
 * Holds a colour as four floats, opaque white by default, with a blend that works on each
 * component, alpha included.
 */
#pragma once

namespace engine
{

// An RGBA colour with components in [0, 1].
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        // Keeps the blend between the two colours: a t of 1.5 gives exactly y, not a value beyond
        // it.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace engine
