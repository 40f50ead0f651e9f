#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui
{

// A selectable that raises onClick, listeners in the order they were added, before a derived
// class's OnPointerClick.
class Button : public Selectable
{
public:
    Event<> onClick;

protected:
    void Clicked(PointerEventData&) override { onClick.Raise(); }
};

} // namespace engine::ui
