#pragma once

#include "engine/render/DrawSource.h"
#include "engine/ui/UIVertex.h"

#include <cstdint>
#include <vector>

namespace engine::ui
{
class Canvas;
class Graphic;
class Image;
class Label;
struct ClipRect;
} // namespace engine::ui

namespace engine::render
{

// Every live canvas, in sort order, and its graphics in hierarchy order: images as their
// triangles (simple, sliced or filled, as the image built them), labels as one text run per
// styled piece of a line, each clipped by the masks above it. Screen-space canvases draw on the
// interface camera's depth, over the world; world-space ones with the world.
class CanvasDrawSource final : public DrawSource
{
public:
    explicit CanvasDrawSource(std::int32_t screenDepth = 10, std::int32_t worldDepth = 0)
        : screenDepth_(screenDepth), worldDepth_(worldDepth)
    {
    }

    void Collect(DrawContext& context) override;
    // Graphics drawn in the last frame.
    int graphicCount() const { return graphicCount_; }

private:
    void AddImage(const ui::Graphic& graphic, const ui::Canvas& canvas, const DrawState& state,
                  DrawContext& context);
    void AddLabel(const ui::Label& label, const ui::Canvas& canvas, const DrawState& state,
                  DrawContext& context) const;
    Vector2 ToTarget(Vector2 screen) const { return {screen.x * sx_, height_ - screen.y * sy_}; }

    std::int32_t screenDepth_;
    std::int32_t worldDepth_;
    int graphicCount_ = 0;
    float sx_ = 1, sy_ = 1, height_ = 0;
    std::vector<ui::UIVertex> screen_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<MaterialFloat> material_;
};

} // namespace engine::render
