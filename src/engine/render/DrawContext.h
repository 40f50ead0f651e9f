#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureTable.h"

#include <vector>

namespace engine::render
{

// What a draw source works with during one frame: the list to add to, the texture table, the
// frame's cameras (sorted by depth) and the frame's time.
struct DrawContext
{
    DrawList& list;
    TextureTable& textures;
    std::vector<CameraView>& cameras;
    // Target pixels per reference pixel of the game's 540 x 960 layout (2 in a 1080 x 1920 window).
    float referenceScale = 1.0f;
    // Unscaled seconds since start, for stand-in effects that animate on their own.
    double time = 0.0;
    // Seconds since the previous frame drawn.
    float deltaTime = 0.0f;
};

} // namespace engine::render
