#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/render/PixelRect.h"

#include <cstdint>

namespace engine::render
{

// One camera of the frame: an orthographic view of the world (or a screen-space camera for a
// canvas). Cameras draw by depth, lower first; a camera draws the objects whose layer is in its
// mask.
struct CameraView
{
    std::int32_t depth = 0;
    Vector2 center;
    float orthographicSize = 5.0f; // world units from the centre to the top edge
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    bool clear = false;
    Color background = Color::black();

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    float PixelsPerUnit(int targetHeight) const
    {
        return orthographicSize > 0 ? static_cast<float>(targetHeight) / (2.0f * orthographicSize) : 0.0f;
    }
    Vector2 WorldToTarget(Vector2 world, int targetWidth, int targetHeight) const
    {
        const float ppu = PixelsPerUnit(targetHeight);
        return {(world.x - center.x) * ppu + static_cast<float>(targetWidth) * 0.5f,
                static_cast<float>(targetHeight) * 0.5f - (world.y - center.y) * ppu};
    }
};

} // namespace engine::render
