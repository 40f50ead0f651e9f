#pragma once

#include "engine/render/BlendMode.h"
#include "engine/render/MaterialFloat.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SortKey.h"
#include "engine/render/TextureId.h"

#include <span>

namespace engine::render
{

// How an item is drawn: its place in the frame, texture, blend, clip rectangle (none when
// `clipped` is false) and material floats (copied when the item is added).
struct DrawState
{
    SortKey key;
    TextureId texture = kNoTexture;
    BlendMode blend = BlendMode::Blend;
    bool clipped = false;
    PixelRect clip;
    std::span<const MaterialFloat> material;

    static DrawState Of(SortKey key, TextureId texture = kNoTexture, BlendMode blend = BlendMode::Blend)
    {
        DrawState state;
        state.key = key;
        state.texture = texture;
        state.blend = blend;
        return state;
    }
};

} // namespace engine::render
