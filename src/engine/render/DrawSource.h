#pragma once

#include "engine/render/DrawContext.h"

namespace engine::render
{

// Something that adds to the frame's draw list: the world renderers, a canvas, a debug overlay.
// Each frame every source's AddCameras runs first (a source that owns a camera puts it in), then
// every source's Collect in registration order. Keys decide the drawing order, not the source
// order: a canvas uses its camera's depth, its sorting layer and order, and adds its graphics in
// hierarchy order.
class DrawSource
{
public:
    virtual ~DrawSource() = default;
    virtual void AddCameras(DrawContext& context) { (void)context; }
    virtual void Collect(DrawContext& context) = 0;
};

} // namespace engine::render
