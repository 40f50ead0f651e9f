#pragma once

#include "engine/Event.h"
#include "engine/ui/Button.h"

// A button that passes every pointer event on to whoever subscribes, after its own handling.
class PublicEventButton : public engine::ui::Button
{
public:
    engine::Event<> OnPointerClickEvent;
    engine::Event<> OnPointerUpEvent;
    engine::Event<> OnPointerDownEvent;
    engine::Event<> OnPointerEnterEvent;
    engine::Event<> OnPointerExitEvent;

protected:
    void OnPointerClick(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerEnter(engine::ui::PointerEventData& data) override;
    void OnPointerExit(engine::ui::PointerEventData& data) override;
};
