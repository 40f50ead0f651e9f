#pragma once

#include "engine/render/DrawSource.h"
#include "engine/render/TextRun.h"
#include "engine/ui/UIVertex.h"

#include <vector>

namespace engine::render
{

// The UI canvases: every root canvas in its draw order, each graphic of a canvas in hierarchy
// order with the clip rectangle of its masks, images with their sprite, labels as text runs in
// their colour and outline, and each graphic's material floats. Screen-space overlay canvases
// draw over every camera; a screen-space camera canvas with the interface camera; a world-space
// canvas with the world camera.
class CanvasDrawSource final : public DrawSource
{
public:
    static constexpr std::int32_t kWorldDepth = 0;
    static constexpr std::int32_t kCameraDepth = 10;
    static constexpr std::int32_t kOverlayDepth = 1000;

    void Collect(DrawContext& context) override;
    int graphicCount() const { return graphics_; }

private:
    std::vector<ui::UIVertex> screen_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<MaterialFloat> material_;
    // The run being added; its text keeps its storage from frame to frame.
    TextRun text_;
    int graphics_ = 0;
};

} // namespace engine::render
