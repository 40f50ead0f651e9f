#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SortKey.h"
#include "engine/render/TextureId.h"

#include <cstdint>

namespace engine::render
{

// One entry of a draw list: triangles (a range of the list's vertices and indices) or a text run.
struct DrawItem
{
    SortKey key;
    std::uint32_t sequence = 0;
    TextureId texture = kNoTexture;
    BlendMode blend = BlendMode::Blend;
    bool clipped = false;
    bool text = false;
    PixelRect clip;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0; // indices count from firstVertex
    std::uint32_t indexCount = 0;
    std::uint32_t textRun = 0;
    std::uint32_t firstMaterial = 0;
    std::uint32_t materialCount = 0;
};

} // namespace engine::render
