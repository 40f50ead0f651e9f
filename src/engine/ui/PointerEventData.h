#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <cstdint>

namespace engine::ui
{

// The kinds of pointer events, as bits so a handler can say which it takes.
enum class PointerEventType : std::uint16_t
{
    Enter = 1 << 0,
    Exit = 1 << 1,
    Down = 1 << 2,
    Up = 1 << 3,
    Click = 1 << 4,
    BeginDrag = 1 << 5,
    Drag = 1 << 6,
    EndDrag = 1 << 7,
    Scroll = 1 << 8,
};

constexpr unsigned operator|(PointerEventType a, PointerEventType b)
{
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, PointerEventType b)
{
    return a | static_cast<unsigned>(b);
}

// One pointer's state as the event system sees it (positions in screen pixels, origin bottom left).
struct PointerEventData
{
    std::int32_t fingerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    bool dragging = false;
    bool eligibleForClick = false;
    Ref<GameObject> pointerEnter; // the object under the pointer
    Ref<GameObject> pointerPress; // the object that took the press
    Ref<GameObject> pointerDrag;  // the object that takes drags
};

} // namespace engine::ui
