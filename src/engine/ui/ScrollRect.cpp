/*
 * Moves a content rectangle in answer to drags, the wheel and scrollbars, and keeps bars and
 * listeners in step with it. Input changes the content's anchored position at once; LateUpdate
 * then adds spring-back and inertia and reports the result. Edges are judged in the viewport's
 * local space: ViewBounds and ContentBounds give the two boxes, and CalculateOffset turns them
 * into the correction a move needs. The position and sizes kept from the previous frame tell
 * LateUpdate whether there is anything to do.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui
{

namespace
{
// Axis 0 is x and any other value is y, so the loops can treat both axes with one body; this
// overload also lets them write.
float& At(Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}

// Damps a pull past the edge. The result keeps the sign of the pull, grows ever more slowly and
// stays below the view size: with a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about
// 35.5, and a pull of 200 about 52.4.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Moves current towards target like a critically damped spring, with the speed carried between
// calls in velocity. The polynomial under e approximates exp(x), which keeps the step stable in
// long frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step has reached or passed the target from either side; stopping there keeps
    // the spring from swinging across.
    if ((target - current > 0.0f) == (output > target))
    {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}
} // namespace

void ScrollRect::SetContent(RectTransform* content)
{
    content_ = content;
    contentPath_.clear();
}

RectTransform* ScrollRect::viewport() const
{
    if (RectTransform* v = Resolve(viewportPath_, viewport_))
        return v;
    return &rectTransform();
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    viewport_ = viewport;
    viewportPath_.clear();
}

// Clearing the flag makes the next LateUpdate with content subscribe to both bars again.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar)
{
    horizontalScrollbar_ = bar;
    horizontalScrollbarPath_.clear();
    scrollbarsConnected_ = false;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar)
{
    verticalScrollbar_ = bar;
    verticalScrollbarPath_.clear();
    scrollbarsConnected_ = false;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const Rect r = viewport()->rect();
    return {r.min(), r.max()};
}

// Measures the content in the same space as ViewBounds, so the two can be compared directly.
// Without content it returns the view itself, which leaves nothing hidden and nothing to correct.
ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* c = content();
    if (!c)
        return ViewBounds();
    const RectTransform* view = viewport();
    const auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi = -lo;
    for (int i : {0, 2})
    {
        const Vector3 p = view->InverseTransformPoint(corners[static_cast<std::size_t>(i)]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around its pivot.
    const Bounds v = ViewBounds();
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis)
    {
        // A view 100 high with content 40 high and pivot y 1 has an excess of 60: the lower edge
        // drops by 60 and the top stays where it is.
        const float excess = At(v.size(), axis) - (At(hi, axis) - At(lo, axis));
        if (excess > 0.0f)
        {
            At(lo, axis) -= excess * At(pivot, axis);
            At(hi, axis) += excess * (1.0f - At(pivot, axis));
        }
    }
    return {lo, hi};
}

// Tells how far the content must be shifted back after a move by delta that has not been made yet.
// With a view of 0..100 and content of 0..300, a delta of 20 puts the lower edge at 20 and gives
// -20. The content box is at least as large as the view, so closing a gap at one edge cannot open
// one at the other.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted)
        return offset;
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!(axis == 0 ? horizontal_ : vertical_))
            continue;
        const float lo = At(c.min, axis) + At(delta, axis);
        const float hi = At(c.max, axis) + At(delta, axis);
        if (lo > At(v.min, axis) + 0.001f)
            At(offset, axis) = At(v.min, axis) - lo;
        else if (hi < At(v.max, axis) - 0.001f)
            At(offset, axis) = At(v.max, axis) - hi;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const
{
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis)
    {
        const float hidden = At(c.size(), axis) - At(v.size(), axis);
        if (hidden <= 0.001f)
            At(out, axis) = At(v.min, axis) > At(c.min, axis) + 0.001f ? 1.0f : 0.0f;
        else
            At(out, axis) = (At(v.min, axis) - At(c.min, axis)) / hidden;
    }
    return out;
}

// The inverse of normalizedPosition for one axis: 0.25 of a hidden 200 wants the content's lower
// edge 50 below the view's, and the distance still missing is added to the anchored position.
// Speed on the axis is cleared, or inertia would carry the content away again.
void ScrollRect::SetNormalized(int axis, float value)
{
    RectTransform* c = content();
    if (!c)
        return;
    const Bounds v = ViewBounds();
    const Bounds b = ContentBounds();
    const float hidden = At(b.size(), axis) - At(v.size(), axis);
    const float wantedMin = At(v.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    At(position, axis) += wantedMin - At(b.min, axis);
    SetContentAnchoredPosition(position);
    At(velocity_, axis) = 0.0f;
}

void ScrollRect::SetNormalizedPosition(Vector2 p)
{
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v)
{
    SetNormalized(0, v);
}

void ScrollRect::SetVerticalNormalizedPosition(float v)
{
    SetNormalized(1, v);
}

// The moves made by drag, wheel, bars and LateUpdate all end here, so a locked axis keeps its
// coordinate whatever the caller computed.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* c = content();
    if (!c)
        return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal_)
        position.x = current.x;
    if (!vertical_)
        position.y = current.y;
    if (position != current)
        c->SetAnchoredPosition(position);
}

bool ScrollRect::PointerLocal(const PointerEventData& data, Vector2& local) const
{
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport(), data.position, local);
}

unsigned ScrollRect::HandledPointerEvents() const
{
    return PointerEventType::BeginDrag | PointerEventType::Drag | PointerEventType::EndDrag |
           PointerEventType::Scroll;
}

void ScrollRect::HandlePointerEvent(PointerEventType type, PointerEventData& data)
{
    RectTransform* c = content();
    if (!c || !isActiveAndEnabled())
        return;
    settled_ = false;
    switch (type)
    {
    case PointerEventType::BeginDrag:
    {
        velocity_ = {};
        // From the press, so the point grabbed stays under the finger.
        PointerEventData press = data;
        press.position = data.pressPosition;
        if (!PointerLocal(press, pointerStartLocal_))
            return;
        contentStartPosition_ = c->anchoredPosition();
        dragging_ = true;
        return;
    }
    case PointerEventType::Drag:
    {
        Vector2 local;
        if (!dragging_ || !PointerLocal(data, local))
            return;
        // Worked out from the start of the drag, not from the last event, so damping applied
        // earlier does not build up.
        Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
        const Vector2 offset = CalculateOffset(position - c->anchoredPosition());
        // Puts the content back at the edge; the elastic branch then lets it out by the damped
        // amount. With a view of 100, a pull 100 past the lower edge has an offset of -100 and
        // ends about 35.5 past it.
        position += offset;
        if (movementType_ == MovementType::Elastic)
        {
            const Bounds v = ViewBounds();
            for (int axis = 0; axis < 2; ++axis)
                if (At(offset, axis) != 0.0f)
                    At(position, axis) -= RubberDelta(At(offset, axis), At(v.size(), axis));
        }
        SetContentAnchoredPosition(position);
        return;
    }
    case PointerEventType::EndDrag:
        dragging_ = false;
        return;
    case PointerEventType::Scroll:
    {
        Vector2 delta = data.scrollDelta;
        delta.y = -delta.y;
        if (vertical_ && !horizontal_)
        {
            // A view that scrolls only vertically also follows a sideways wheel when that is the
            // stronger movement: (3, 1) becomes a vertical 3.
            if (std::abs(delta.x) > std::abs(delta.y))
                delta.y = delta.x;
            delta.x = 0;
        }
        Vector2 position = c->anchoredPosition() + delta * scrollSensitivity_;
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
        return;
    }
    default:
        return;
    }
}

// Subscribes once, and again after a bar was replaced. LateUpdate calls it before the idle test,
// because the reset of prevPosition_ is what makes that test fail.
void ScrollRect::ConnectScrollbars()
{
    if (scrollbarsConnected_)
        return;
    scrollbarsConnected_ = true;
    prevPosition_ = {1e30f, 1e30f}; // show the bars' state at once
    horizontalConnection_ = {};
    verticalConnection_ = {};
    if (Scrollbar* h = horizontalScrollbar())
        horizontalConnection_ = h->onValueChanged.Connect(
            [this](float v)
            {
                // Lets through only changes made on the bar itself. When UpdateScrollbars writes
                // an overpulled -0.1, the bar clamps it to 0, and acting on that would snap the
                // content to its edge.
                if (!settingScrollbars_)
                    SetNormalized(0, v);
            });
    if (Scrollbar* v = verticalScrollbar())
        verticalConnection_ = v->onValueChanged.Connect(
            [this](float value)
            {
                if (!settingScrollbars_)
                    SetNormalized(1, value);
            });
}

void ScrollRect::UpdateScrollbars()
{
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    const Vector2 n = normalizedPosition();
    settingScrollbars_ = true;
    if (Scrollbar* h = horizontalScrollbar())
    {
        h->SetSize(c.size().x > 0 ? std::clamp(v.size().x / c.size().x, 0.0f, 1.0f) : 1.0f);
        h->SetValue(n.x);
    }
    if (Scrollbar* bar = verticalScrollbar())
    {
        bar->SetSize(c.size().y > 0 ? std::clamp(v.size().y / c.size().y, 0.0f, 1.0f) : 1.0f);
        bar->SetValue(n.y);
    }
    settingScrollbars_ = false;
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content();
    if (!c)
        return;
    ConnectScrollbars();
    const Vector2 position0 = c->anchoredPosition();
    const Vector2 contentSize = c->rect().size();
    const Vector2 viewSize = viewport()->rect().size();
    // Idle: nothing moved, nothing resized, no drag, no inertia.
    if (settled_ && !dragging_ && velocity_ == Vector2{} && position0 == prevPosition_ &&
        contentSize == prevContentSize_ && viewSize == prevViewSize_)
        return;

    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{}) && dt > 0.0f)
    {
        Vector2 position = position0;
        for (int axis = 0; axis < 2; ++axis)
        {
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0.0f)
            {
                // The target is the place where the content is back in bounds. Speeds under 1 are
                // dropped so that the velocity can reach exact zero and the view can settle.
                float speed = At(velocity_, axis);
                At(position, axis) = SmoothDamp(At(position0, axis), At(position0, axis) + At(offset, axis),
                                                speed, elasticity_, dt);
                At(velocity_, axis) = std::abs(speed) < 1.0f ? 0.0f : speed;
            }
            else if (inertia_)
            {
                // The rate is the share of speed left after one second, and the power makes the
                // fade independent of frame length: at 0.135 a speed of 1000 falls to 135 in a
                // second, in one step or many.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::abs(At(velocity_, axis)) < 1.0f)
                    At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            }
            else
                At(velocity_, axis) = 0.0f;
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - position0);
        SetContentAnchoredPosition(position);
    }
    // Gathers the speed that carries on after release. The 1e29 test skips a frame in which
    // prevPosition_ holds only its marker. A move of 10 in 0.02 seconds is a speed of 500, blended
    // in with weight 0.2.
    if (dragging_ && inertia_ && dt > 0.0f && prevPosition_.x < 1e29f)
    {
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    const Vector2 position1 = c->anchoredPosition();
    if (position1 != prevPosition_ || contentSize != prevContentSize_ || viewSize != prevViewSize_)
    {
        UpdateScrollbars();
        onValueChanged.Raise(normalizedPosition());
    }
    // position1 was read before the listeners ran, so content moved by one of them differs from it
    // and is handled in the next update.
    prevPosition_ = position1;
    prevContentSize_ = contentSize;
    prevViewSize_ = viewSize;
    settled_ = !dragging_ && velocity_ == Vector2{} && CalculateOffset({}) == Vector2{};
}

} // namespace engine::ui
