#include "ui/framework/RectFit.h"

#include "engine/RectTransform.h"

#include <algorithm>

namespace
{
// How far a span [low, high] moves to lie inside [min, max] (centred when it is wider).
float Shift(float low, float high, float min, float max)
{
    if (high - low > max - min)
        return (min + max - low - high) * 0.5f;
    if (low < min)
        return min - low;
    if (high > max)
        return max - high;
    return 0.0f;
}
} // namespace

void RectFit::KeepInside(engine::RectTransform& box, float margin)
{
    auto* parent = dynamic_cast<engine::RectTransform*>(box.parent());
    if (!parent)
        return;
    const engine::Rect area = parent->rect();
    const engine::Rect own = box.rect();
    engine::Vector3 at = box.localPosition();
    at.x += Shift(at.x + own.x, at.x + own.xMax(), area.x + margin, area.xMax() - margin);
    at.y += Shift(at.y + own.y, at.y + own.yMax(), area.y + margin, area.yMax() - margin);
    box.SetLocalPosition(at);
}
