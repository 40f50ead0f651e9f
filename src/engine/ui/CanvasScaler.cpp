/*
 * Keeps the scale factor of the canvas on the same object in step: setting it refits the canvas at
 * once, and LateUpdate restores it if it differs.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

namespace engine::ui
{

void CanvasScaler::SetScaleFactor(float factor)
{
    scaleFactor_ = factor > 0.0f ? factor : 1.0f;
    if (Canvas* c = Canvas::On(gameObject()))
    {
        c->SetScaleFactor(scaleFactor_);
        c->ApplyScreen();
    }
}

void CanvasScaler::LateUpdate()
{
    if (Canvas* c = Canvas::On(gameObject()); c && c->scaleFactor() != scaleFactor_)
        c->SetScaleFactor(scaleFactor_);
}

} // namespace engine::ui
