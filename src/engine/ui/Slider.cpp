/*
 * Holds a value between two limits and shows it through the anchors of a fill and a handle
 * rectangle. Values pass through Clamp before they are stored; the visuals work from the
 * normalised value, and FollowPointer goes the other way, from a pointer position to a value.
 * Listeners are told only by SetValue and the methods that go through it.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

float Slider::Clamp(float v) const
{
    // The limits may come in either order: 10 and 0 still clamp to 0..10, as std::clamp needs the
    // lower one first.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float value)
{
    const float v = Clamp(value);
    // Compared after clamping and rounding: with whole numbers on, setting 3.2 while the value is
    // 3 raises no event.
    if (v == value_)
        return;
    SetValueWithoutNotify(v);
    onValueChanged.Raise(v);
}

void Slider::SetValueWithoutNotify(float value)
{
    value_ = Clamp(value);
    UpdateVisuals();
    QueueRefresh();
}

float Slider::normalizedValue() const
{
    // Equal limits would divide by zero; limits 10 and 20 with value 15 give 0.5.
    return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v)
{
    minValue_ = v;
    // Brings the stored value into the new range without telling the listeners.
    SetValueWithoutNotify(value_);
}

void Slider::SetMaxValue(float v)
{
    maxValue_ = v;
    SetValueWithoutNotify(value_);
}

void Slider::SetWholeNumbers(bool on)
{
    wholeNumbers_ = on;
    SetValueWithoutNotify(value_);
}

void Slider::SetDirection(SliderDirection d)
{
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    fillRect_ = rect;
    fillRectPath_.clear();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    handleRect_ = rect;
    handleRectPath_.clear();
    UpdateVisuals();
}

unsigned Slider::ExtraPointerEvents() const
{
    return PointerEventType::BeginDrag | PointerEventType::Drag;
}

void Slider::RefreshVisuals()
{
    ApplyState();
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const int axis = IsVertical(direction_) ? 1 : 0;
    float n = normalizedValue();
    auto set = [](Vector2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect())
    {
        Vector2 lo{0, 0}, hi{1, 1};
        // At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed.
        if (IsReversed(direction_))
            set(lo, axis, 1.0f - n);
        else
            set(hi, axis, n);
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect())
    {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors share one point along the axis, so the handle moves without being
        // stretched.
        const float at = IsReversed(direction_) ? 1.0f - n : n;
        set(lo, axis, at);
        set(hi, axis, at);
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::FollowPointer(const PointerEventData& data)
{
    // The area measured is the parent of the fill, or of the handle if there is no fill, because
    // the anchors are fractions of that parent. Without either, the slider's own rectangle serves.
    RectTransform* track = fillRect() ? fillRect() : handleRect();
    Transform* parent = track ? track->parent() : nullptr;
    RectTransform* area = parent ? parent->AsRectTransform() : nullptr;
    if (!area)
        area = &rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, local))
        return;
    const Rect r = area->rect();
    const bool vertical = IsVertical(direction_);
    const float size = vertical ? r.height : r.width;
    if (size <= 0.0f)
        return;
    float n = ((vertical ? local.y - r.y : local.x - r.x)) / size;
    if (IsReversed(direction_))
        n = 1.0f - n;
    SetNormalizedValue(n);
}

} // namespace engine::ui
