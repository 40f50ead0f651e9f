/*
 * Asks for pointer-down events alone and runs the callback on each, doing nothing while none is
 * set.
 */
#include "ui/hud/GuideLockHook.h"

unsigned GuideLockHook::HandledPointerEvents() const
{
    return static_cast<unsigned>(engine::ui::PointerEventType::Down);
}

void GuideLockHook::HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData&)
{
    if (type == engine::ui::PointerEventType::Down && onPressedDown)
        onPressedDown();
}
