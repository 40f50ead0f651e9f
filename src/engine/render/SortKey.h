#pragma once

#include <compare>
#include <cstdint>

namespace engine::render
{

// Where an item falls in the frame: by camera (lower depth first), then sorting layer, then order
// within the layer. Items with equal keys keep the order they were added in (hierarchy order for a
// canvas).
struct SortKey
{
    std::int32_t camera = 0;
    std::int32_t layer = 0;
    std::int32_t order = 0;

    constexpr auto operator<=>(const SortKey&) const = default;
};

} // namespace engine::render
