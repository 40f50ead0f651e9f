/*
 * Turns the graphics of each UI canvas into draw list entries. Collect runs pending layout
 * rebuilds, then walks the canvases in draw order and gives each a sort key that its graphics
 * share. Labels become text runs, while other graphics become triangles, both converted from UI
 * screen pixels to target pixels. The member buffers are refilled for each graphic or run, so
 * their contents do not carry over.
 */
#include "engine/render/CanvasDrawSource.h"

#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace engine::render
{

void CanvasDrawSource::Collect(DrawContext& context)
{
    graphics_ = 0;
    // Must come before the walk, which reads the rectangles and text lines that layout settles.
    ui::LayoutRebuilder::RebuildPending();
    DrawList& list = context.list;
    // UI screen pixels (origin bottom left, the input's screen) to target pixels.
    const float sx = static_cast<float>(list.width()) / static_cast<float>(std::max(1, Input::screenWidth()));
    const float sy =
        static_cast<float>(list.height()) / static_cast<float>(std::max(1, Input::screenHeight()));
    // Flips y as well as scaling: with a screen 1080 high and a target 540 high, y = 1080 maps to
    // 0, the top row.
    auto toTarget = [&](Vector2 p) {
        return Vector2{p.x * sx, static_cast<float>(list.height()) - p.y * sy};
    };
    const std::int32_t layer = SortingLayers::IndexOf("UI");

    for (const ui::Canvas* canvas : ui::Canvas::DrawOrder())
    {
        const std::int32_t depth = canvas->renderMode() == ui::RenderMode::ScreenSpaceOverlay  ? kOverlayDepth
                                   : canvas->renderMode() == ui::RenderMode::ScreenSpaceCamera ? kCameraDepth
                                                                                               : kWorldDepth;
        const SortKey key{depth, layer, canvas->sortingOrder()};
        canvas->ForEachGraphic(
            [&](const ui::Graphic& graphic, const ui::ClipRect& clip, const ui::WorldPose& pose)
            {
                ++graphics_;
                DrawState state = DrawState::Of(key);
                if (clip.active)
                {
                    // The flip makes the upper edge the origin of the clip. With screen and target
                    // both 100 high, y = 10 and height 20 give a top of 70, so the clip covers 70
                    // to 90.
                    const Vector2 a = toTarget({clip.rect.x, clip.rect.y + clip.rect.height});
                    state.clipped = true;
                    state.clip = {a.x, a.y, clip.rect.width * sx, clip.rect.height * sy};
                }
                material_.clear();
                for (const auto& [name, value] : graphic.material().floats())
                    material_.push_back({Renderer::PropertyToID(name), value});
                state.material = material_;

                if (const ui::Label* label = graphic.AsLabel())
                {
                    // Lines come in local units: map each run's baseline start through the node.
                    const auto corners = graphic.ScreenCorners(*canvas, pose);
                    const Rect r = graphic.rectTransform().rect();
                    // ex and ey are the screen steps for one local unit along the node's width and
                    // height, so they carry its scale and rotation. A zero-sized side gives a zero
                    // step instead of a division by zero.
                    const Vector2 ex = r.width != 0.0f ? (corners[3] - corners[0]) / r.width : Vector2{};
                    const Vector2 ey = r.height != 0.0f ? (corners[1] - corners[0]) / r.height : Vector2{};
                    // Text size follows the vertical step: a node 50 units high covering 100
                    // screen pixels has a step of 2, and with sy = 0.5 the scale is 1.
                    const float scale = ey.magnitude() * sy;
                    for (const ui::TextLine& line : label->lines())
                        for (const ui::TextRun& run : line.runs)
                        {
                            // The corners start at the rectangle's own origin, so its offset is
                            // taken off before stepping along ex and ey.
                            const Vector2 local{run.x - r.x, line.baseline - r.y};
                            TextRun& out = text_;
                            out.text.assign(run.text);
                            out.fontSize = label->fontSize() * scale;
                            out.origin = toTarget(corners[0] + ex * local.x + ey * local.y);
                            Color c = run.color;
                            c.a *= graphic.drawColor().a;
                            out.color = Color32::From(c);
                            // The outline fades with its text: a fading white text keeps no dark rim.
                            Color outline = label->outlineColor();
                            outline.a *= c.a;
                            out.outlineColor = Color32::From(outline);
                            // Tests the label's own outline alpha, not the faded one, so the width
                            // stays constant during a fade.
                            out.outlineWidth =
                                label->outlineColor().a > 0 ? label->outlineWidth() * scale : 0.0f;
                            list.AddText(state, out);
                        }
                    // Ends only this graphic's callback; a label adds no triangles.
                    return;
                }
                if (const ui::Image* image = graphic.AsImage())
                    state.texture = context.textures.Find(image->activeSprite());
                screen_.clear();
                graphic.AppendScreenVertices(screen_, *canvas, pose);
                if (screen_.size() < 3)
                    return;
                vertices_.clear();
                indices_.clear();
                for (const ui::UIVertex& v : screen_)
                {
                    // Vertices are not shared: each three in a row form one triangle, so six give
                    // indices 0 to 5 and two triangles.
                    indices_.push_back(static_cast<int>(vertices_.size()));
                    vertices_.push_back({toTarget(v.position), Color32::From(v.color), v.uv});
                }
                list.AddTriangles(state, vertices_, indices_);
            });
    }
}

} // namespace engine::render
