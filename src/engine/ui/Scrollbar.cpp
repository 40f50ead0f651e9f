/*
 * Keeps a value and a handle size in 0..1 and shows them by placing the handle's anchors within
 * its parent, the track. A press stores where the handle was grabbed, and dragging uses that
 * offset to turn the pointer position back into a value; both measure through TrackPoint. Pointer
 * changes go through SetValue and so reach the listeners.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine::ui
{

// Compares after clamping, so pushing further against an end raises no event.
void Scrollbar::SetValue(float value)
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == value_)
        return;
    SetValueWithoutNotify(value);
    onValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float value)
{
    value_ = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
    QueueRefresh();
}

void Scrollbar::SetSize(float size)
{
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SliderDirection d)
{
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect)
{
    handleRect_ = rect;
    handleRectPath_.clear();
    UpdateVisuals();
}

unsigned Scrollbar::ExtraPointerEvents() const
{
    return PointerEventType::BeginDrag | PointerEventType::Drag;
}

void Scrollbar::RefreshVisuals()
{
    ApplyState();
    UpdateVisuals();
}

// The lower edge travels over the part of the track the handle leaves free: value 0.25 and size
// 0.2 give 0.2..0.4, mirrored to 0.6..0.8 in a reversed direction.
void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = handleRect();
    if (!handle)
        return;
    const int axis = IsVertical(direction_) ? 1 : 0;
    float lo = value_ * (1.0f - size_);
    float hi = lo + size_;
    if (IsReversed(direction_))
    {
        const float l = 1.0f - hi;
        hi = 1.0f - lo;
        lo = l;
    }
    Vector2 a{0, 0}, b{1, 1};
    (axis == 0 ? a.x : a.y) = lo;
    (axis == 0 ? b.x : b.y) = hi;
    handle->SetAnchorMin(a);
    handle->SetAnchorMax(b);
}

// Measures the pointer from the end of the track where the value is 0. It returns false without a
// handle, a parent rectangle or a track length, and callers then ignore the event.
bool Scrollbar::TrackPoint(const PointerEventData& data, float& along, float& length) const
{
    RectTransform* handle = handleRect();
    Transform* parent = handle ? handle->parent() : nullptr;
    RectTransform* track = parent ? parent->AsRectTransform() : nullptr;
    if (!track)
        return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position, local))
        return false;
    const Rect r = track->rect();
    const bool vertical = IsVertical(direction_);
    length = vertical ? r.height : r.width;
    along = vertical ? local.y - r.y : local.x - r.x;
    if (IsReversed(direction_))
        along = length - along;
    return length > 0.0f;
}

void Scrollbar::Pressed(PointerEventData& data)
{
    float along = 0, length = 0;
    if (!TrackPoint(data, along, length))
        return;
    const float handleLength = length * size_;
    const float center = value_ * (length - handleLength) + handleLength * 0.5f;
    // Pressing the handle keeps the grab point; pressing the track jumps the handle there.
    grabOffset_ = std::abs(along - center) <= handleLength * 0.5f ? along - center : 0.0f;
    Dragged(data);
}

void Scrollbar::Dragged(PointerEventData& data)
{
    float along = 0, length = 0;
    if (!TrackPoint(data, along, length))
        return;
    const float handleLength = length * size_;
    const float free = length - handleLength;
    // A handle that fills the track has nowhere to go, and the division below needs a length above
    // zero.
    if (free <= 0.0f)
        return;
    // On a track of 200 with size 0.2 the handle is 40 long and 160 are free: a pointer at 100
    // with no grab offset gives (100 - 20) / 160 = 0.5.
    SetValue((along - grabOffset_ - handleLength * 0.5f) / free);
}

} // namespace engine::ui
