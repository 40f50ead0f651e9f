#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/TextureTable.h"

namespace engine::render
{

// Draws a sorted draw list: one call per batch.
class RenderBackend
{
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const DrawList& list, const TextureTable& textures) = 0;
    // Draw calls issued for the last list.
    virtual int drawCalls() const = 0;
};

} // namespace engine::render
