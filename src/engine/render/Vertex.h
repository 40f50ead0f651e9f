#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <algorithm>
#include <cstdint>

namespace engine::render
{

// A colour in bytes, as the back ends take it.
struct Color32
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static Color32 From(Color c)
    {
        auto byte = [](float v)
        { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    constexpr bool operator==(const Color32&) const = default;
};

// One corner of a triangle: target pixels (origin top left, y down), colour, texture coordinates
// in [0, 1]. Laid out like the SDL back end's vertex so a batch goes over without conversion.
struct Vertex
{
    Vector2 position;
    Color32 color;
    Vector2 uv;
};

} // namespace engine::render
