#pragma once

#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine::ui
{

class Canvas;

// Conversions between screen pixels and a node's rectangle, through the node's canvas (its
// camera for camera and world-space canvases, screen pixels for overlay canvases).
class RectTransformUtility
{
public:
    static Vector2 WorldToScreenPoint(const RectTransform& node, Vector3 world);
    // False when the node is under no canvas.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& node, Vector2 screen, Vector3& world);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& node, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& node, Vector2 screen);
    static const Canvas* CanvasOf(const RectTransform& node);
};

} // namespace engine::ui
