/*
 * Projects two opposite corners of the node to the screen and insets the box between them by the
 * padding.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui
{

Rect RectMask2D::ScreenClipRect(const Canvas& canvas) const
{
    const RectTransform& rt = rectTransform();
    const auto corners = rt.GetWorldCorners();
    const Vector2 a = canvas.WorldToScreenPoint(corners[0]);
    const Vector2 b = canvas.WorldToScreenPoint(corners[2]);
    const Rect local = rt.rect();
    // Screen units per local unit, used to scale the padding: 200 local units drawn 400 wide give
    // 2, so a padding of 10 cuts 20. An empty rectangle gives 0 instead of dividing by zero.
    const float sx = local.width != 0.0f ? std::abs(b.x - a.x) / local.width : 0.0f;
    const float sy = local.height != 0.0f ? std::abs(b.y - a.y) / local.height : 0.0f;
    Vector2 lo{std::min(a.x, b.x) + padding_.left * sx, std::min(a.y, b.y) + padding_.bottom * sy};
    Vector2 hi{std::max(a.x, b.x) - padding_.right * sx, std::max(a.y, b.y) - padding_.top * sy};
    // Padding larger than the rectangle would put hi below lo; this collapses the clip to zero
    // size at lo.
    hi = {std::max(hi.x, lo.x), std::max(hi.y, lo.y)};
    return Rect::MinMax(lo, hi);
}

} // namespace engine::ui
