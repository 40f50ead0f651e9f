#pragma once

#include <cstdint>

// An opaque-or-not colour with 8-bit channels, as grade colours are written.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
};
