#pragma once

#include <cstdint>

namespace engine::render
{

// One float property of a graphic's material (by Renderer::PropertyToID), carried to the back end
// with the item. Back ends that cannot honour a property draw without it.
struct MaterialFloat
{
    std::int32_t property = 0;
    float value = 0.0f;
};

} // namespace engine::render
