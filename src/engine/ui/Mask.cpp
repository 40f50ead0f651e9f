/*
 * Ties clipping to the node's own Graphic. ScreenClipRect needs that Graphic to exist, so call it
 * only after IsClipping has returned true.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui
{

bool Mask::IsClipping() const
{
    const Graphic* g = GetComponent<Graphic>();
    return isActiveAndEnabled() && g && g->enabled();
}

Rect Mask::ScreenClipRect(const Canvas& canvas) const
{
    return GetComponent<Graphic>()->ScreenRect(canvas);
}

} // namespace engine::ui
