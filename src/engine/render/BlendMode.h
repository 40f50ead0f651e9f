#pragma once

#include <cstdint>

namespace engine::render
{

enum class BlendMode : std::uint8_t
{
    Blend,    // alpha blending
    Add,      // additive: flashes, glows
    Multiply, // modulating: shadows over textures
};

} // namespace engine::render
