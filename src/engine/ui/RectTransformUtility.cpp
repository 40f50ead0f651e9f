/*
 * Converts points between the screen and a node through the canvas above that node. The
 * screen-side calls build on each other: the hit test asks for a local point, which asks for a
 * world point. A missing canvas makes the world step return false, and that result passes up with
 * the output unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui
{

const Canvas* RectTransformUtility::CanvasOf(const RectTransform& node)
{
    return Canvas::Above(node.gameObject());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform& node, Vector3 world)
{
    const Canvas* c = CanvasOf(node);
    // With no canvas, world x and y are taken as screen coordinates, so this direction never
    // reports failure.
    return c ? c->WorldToScreenPoint(world) : Vector2{world.x, world.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& node, Vector2 screen,
                                                              Vector3& world)
{
    const Canvas* c = CanvasOf(node);
    if (!c)
        return false;
    world = c->ScreenToWorldPoint(screen);
    // The point takes the depth of the node's position before it is turned into local space.
    world.z = node.position().z;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& node, Vector2 screen,
                                                              Vector2& local)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(node, screen, world))
        return false;
    const Vector3 p = node.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& node, Vector2 screen)
{
    Vector2 local;
    // The order matters: local is set only when the conversion succeeds, so a node under no canvas
    // contains no point.
    return ScreenPointToLocalPointInRectangle(node, screen, local) && node.rect().Contains(local);
}

} // namespace engine::ui
