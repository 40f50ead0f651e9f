#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine::ui
{

// A component that takes pointer events. An event goes to the first object from the hit object
// upwards that has a handler for its kind, and to every such handler on that object.
class IPointerHandler
{
public:
    // A mask of PointerEventType bits.
    virtual unsigned HandledPointerEvents() const = 0;
    virtual void HandlePointerEvent(PointerEventType type, PointerEventData& data) = 0;

protected:
    ~IPointerHandler() = default;
};

} // namespace engine::ui
