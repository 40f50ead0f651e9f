#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine::ui
{

// An orthographic camera looking down +z from its object's position, showing orthographicSize
// world units from the centre to the top edge of the screen (Input's screen size, in pixels).
class CanvasCamera : public Behaviour
{
public:
    float orthographicSize = 5.0f;

    // The camera world-space canvases use when they name none (the game's main camera).
    static CanvasCamera* main();
    static void SetMain(CanvasCamera* camera);

    float worldUnitsPerPixel() const;
    // Screen pixels with the origin at the bottom left; z of the result is the distance ahead.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point under a screen point, `distance` ahead of the camera.
    Vector3 ScreenToWorldPoint(Vector2 screen, float distance = 0.0f) const;

private:
    static Ref<CanvasCamera>& Main();
};

} // namespace engine::ui
