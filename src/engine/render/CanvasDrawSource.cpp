#include "engine/render/CanvasDrawSource.h"

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace engine::render
{

void CanvasDrawSource::Collect(DrawContext& context)
{
    graphicCount_ = 0;
    DrawList& list = context.list;
    // Canvases think in screen pixels (origin bottom left); the list in target pixels.
    const int sw = Input::screenWidth() > 0 ? Input::screenWidth() : list.width();
    const int sh = Input::screenHeight() > 0 ? Input::screenHeight() : list.height();
    sx_ = sw > 0 ? static_cast<float>(list.width()) / static_cast<float>(sw) : 1.0f;
    sy_ = sh > 0 ? static_cast<float>(list.height()) / static_cast<float>(sh) : 1.0f;
    height_ = static_cast<float>(list.height());
    for (const ui::Canvas* canvas : ui::Canvas::DrawOrder())
    {
        if (!canvas->enabled() || !canvas->gameObject().activeInHierarchy())
            continue;
        const bool world = canvas->renderMode() == ui::RenderMode::WorldSpace;
        const SortKey key{world ? worldDepth_ : screenDepth_, 0, canvas->sortingOrder()};
        canvas->ForEachGraphic(
            [&](const ui::Graphic& graphic, const ui::ClipRect& clip)
            {
                DrawState state = DrawState::Of(key);
                if (clip.active)
                {
                    const Vector2 lo = ToTarget({clip.rect.xMin(), clip.rect.yMax()});
                    const Vector2 hi = ToTarget({clip.rect.xMax(), clip.rect.yMin()});
                    state.clipped = true;
                    state.clip = {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
                    if (state.clip.empty())
                        return;
                }
                material_.clear();
                for (const auto& [name, value] : graphic.material().floats())
                    material_.push_back({Renderer::PropertyToID(name), value});
                state.material = material_;
                ++graphicCount_;
                if (const auto* label = dynamic_cast<const ui::Label*>(&graphic))
                    AddLabel(*label, *canvas, state, context);
                else
                    AddImage(graphic, *canvas, state, context);
            });
    }
}

void CanvasDrawSource::AddImage(const ui::Graphic& graphic, const ui::Canvas& canvas, const DrawState& base,
                                DrawContext& context)
{
    screen_.clear();
    graphic.AppendScreenVertices(screen_, canvas);
    if (screen_.empty())
        return;
    DrawState state = base;
    if (const auto* image = dynamic_cast<const ui::Image*>(&graphic); image && !image->activeSprite().empty())
        state.texture = context.textures.Find(image->activeSprite());
    vertices_.clear();
    indices_.clear();
    for (const ui::UIVertex& v : screen_)
    {
        indices_.push_back(static_cast<int>(vertices_.size()));
        vertices_.push_back({ToTarget(v.position), Color32::From(v.color), v.uv});
    }
    context.list.AddTriangles(state, vertices_, indices_);
}

void CanvasDrawSource::AddLabel(const ui::Label& label, const ui::Canvas& canvas, const DrawState& state,
                                DrawContext& context) const
{
    const auto& lines = label.lines();
    if (lines.empty())
        return;
    // The label's local units to the screen: an affine map taken from its corners.
    const Rect r = label.rectTransform().rect();
    const auto corners = label.ScreenCorners(canvas);
    const Vector2 ex = r.width != 0.0f ? (corners[3] - corners[0]) / r.width : Vector2{};
    const Vector2 ey = r.height != 0.0f ? (corners[1] - corners[0]) / r.height : Vector2{};
    const float unit = std::sqrt(ey.x * ey.x * sx_ * sx_ + ey.y * ey.y * sy_ * sy_);
    const float scale = unit > 0.0f ? unit : canvas.scaleFactor() * sy_;
    const Color32 outline = Color32::From(label.outlineColor());
    for (const ui::TextLine& line : lines)
        for (const ui::TextRun& run : line.runs)
        {
            if (run.text.empty() || run.color.a <= 0.0f)
                continue;
            const Vector2 local{run.x - r.x, line.baseline - r.y};
            TextRun text;
            text.text = run.text;
            text.fontSize = label.fontSize() * scale;
            text.origin = ToTarget(corners[0] + ex * local.x + ey * local.y);
            text.color = Color32::From(run.color);
            text.outlineColor = outline;
            text.outlineWidth = label.outlineColor().a > 0.0f ? label.outlineWidth() * scale : 0.0f;
            context.list.AddText(state, std::move(text));
        }
}

} // namespace engine::render
