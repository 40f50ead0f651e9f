/*
 * Maps between world space and screen pixels for an orthographic camera whose position is the
 * screen centre, and holds the shared main camera. One scale, taken from the screen height, serves
 * both axes, so a wider screen shows more of the world instead of stretching it.
 */
#include "engine/ui/CanvasCamera.h"

#include "engine/Input.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine::ui
{

Ref<CanvasCamera>& CanvasCamera::Main()
{
    static Ref<CanvasCamera> main;
    return main;
}

CanvasCamera* CanvasCamera::main()
{
    return Main().Get();
}

void CanvasCamera::SetMain(CanvasCamera* camera)
{
    Main() = camera;
}

float CanvasCamera::worldUnitsPerPixel() const
{
    // Size 5 on a screen 1000 pixels high gives 0.01 units per pixel; the minimum of 1 prevents a
    // division by zero height.
    return 2.0f * orthographicSize / static_cast<float>(std::max(1, Input::screenHeight()));
}

Vector3 CanvasCamera::WorldToScreenPoint(Vector3 world) const
{
    const Vector3 eye = transform().position();
    const float perPixel = worldUnitsPerPixel();
    return {(world.x - eye.x) / perPixel + 0.5f * static_cast<float>(Input::screenWidth()),
            (world.y - eye.y) / perPixel + 0.5f * static_cast<float>(Input::screenHeight()), world.z - eye.z};
}

Vector3 CanvasCamera::ScreenToWorldPoint(Vector2 screen, float distance) const
{
    const Vector3 eye = transform().position();
    const float perPixel = worldUnitsPerPixel();
    return {eye.x + (screen.x - 0.5f * static_cast<float>(Input::screenWidth())) * perPixel,
            eye.y + (screen.y - 0.5f * static_cast<float>(Input::screenHeight())) * perPixel,
            eye.z + distance};
}

} // namespace engine::ui
