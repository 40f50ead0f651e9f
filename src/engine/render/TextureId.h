#pragma once

#include <cstdint>

namespace engine::render
{

// A texture of the frame's texture table; 0 is none (untextured, the vertex colour alone).
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;
// Text runs draw from the back end's glyph atlas: batches treat it as one more texture.
inline constexpr TextureId kGlyphAtlas = 0xFFFFFFFFu;

} // namespace engine::render
