#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"

#include <functional>

namespace engine::ui
{
class InverseMask;
}

// Sits on the tutorial's cut-out and passes the pointer events it gets on to the highlighted
// element under it: a click reaches the element first, then the guide step's callback runs.
class ButtonEventHooker final : public engine::Behaviour, public engine::ui::IPointerHandler
{
public:
    using Forwarder = std::function<void(engine::ui::PointerEventData&)>;

    void Initielize(engine::ui::InverseMask& mask);
    // Binds the five forwarders to the handlers on the cut-out's fit target (or below it, hidden
    // ones included) and stores the step's callback. Every forwarder is cleared first, so a kind
    // the new element lacks never reaches the element highlighted before.
    void Enable(std::function<void()> guideAction);

    unsigned HandledPointerEvents() const override;
    void HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data) override;

    Forwarder ClickEvent;
    Forwarder UpEvent;
    Forwarder DownEvent;
    Forwarder EnterEvent;
    Forwarder ExitEvent;
    std::function<void()> GuideAfterAction;

private:
    engine::Ref<engine::ui::InverseMask> _mask;
};
