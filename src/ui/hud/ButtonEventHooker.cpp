/*
 * Relays pointer events from the tutorial cut-out to the element it highlights, and runs the
 * guide's callback after a click. Initielize supplies the mask, and each Enable searches the
 * mask's current target for handlers and stores them as forwarders. HandlePointerEvent then picks
 * the forwarder by event type. Enable must be called again when the target changes, since the
 * search is not repeated per event.
 */
#include "ui/hud/ButtonEventHooker.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/InverseMask.h"

namespace
{
using engine::ui::PointerEventType;

// The first component on `t` or below (depth first, hidden ones included) that takes `type`.
engine::Component* FindHandler(const engine::Transform& t, PointerEventType type)
{
    // HandledPointerEvents is a bit set, so one component may match several types. Components on
    // the object itself win over those of its children.
    for (const auto& c : t.gameObject().components())
        if (auto* h = c->AsPointerHandler())
            if (h->HandledPointerEvents() & static_cast<unsigned>(type))
                return c.get();
    for (int i = 0; i < t.childCount(); ++i)
        if (engine::Component* found = FindHandler(t.GetChild(i), type))
            return found;
    return nullptr;
}

ButtonEventHooker::Forwarder Forward(engine::Component& component, PointerEventType type)
{
    // The forwarder holds a Ref and looks the component up on each event, so an element that is
    // gone by then simply gets nothing.
    engine::Ref<engine::Component> target = &component;
    return [target, type](engine::ui::PointerEventData& data)
    {
        if (engine::Component* c = target.Get())
            if (auto* h = c->AsPointerHandler())
                h->HandlePointerEvent(type, data);
    };
}
} // namespace

void ButtonEventHooker::Initielize(engine::ui::InverseMask& mask)
{
    _mask = &mask;
}

void ButtonEventHooker::Enable(std::function<void()> guideAction)
{
    ClickEvent = UpEvent = DownEvent = EnterEvent = ExitEvent = nullptr;
    // Without a mask or a fit target the forwarders stay empty, but the callback is still stored,
    // so a click can still move the guide on.
    if (engine::ui::InverseMask* mask = _mask.Get())
        if (engine::RectTransform* target = mask->fitTarget())
        {
            const std::pair<PointerEventType, Forwarder*> kinds[] = {{PointerEventType::Click, &ClickEvent},
                                                                     {PointerEventType::Up, &UpEvent},
                                                                     {PointerEventType::Down, &DownEvent},
                                                                     {PointerEventType::Enter, &EnterEvent},
                                                                     {PointerEventType::Exit, &ExitEvent}};
            // Each type is searched for separately, so the forwarders may lead to different
            // components, such as Click to a button and Enter to one of its children.
            for (const auto& [type, forwarder] : kinds)
                if (engine::Component* handler = FindHandler(*target, type))
                    *forwarder = Forward(*handler, type);
        }
    GuideAfterAction = std::move(guideAction);
}

unsigned ButtonEventHooker::HandledPointerEvents() const
{
    // All five types are claimed whether or not a forwarder is bound, as a click must arrive here
    // for the guide callback even if the element takes none.
    return PointerEventType::Click | PointerEventType::Up | PointerEventType::Down | PointerEventType::Enter |
           PointerEventType::Exit;
}

void ButtonEventHooker::HandlePointerEvent(PointerEventType type, engine::ui::PointerEventData& data)
{
    auto call = [&data](const Forwarder& f)
    {
        // An element may lack a handler for this type, and calling an empty std::function would
        // throw.
        if (f)
            f(data);
    };
    switch (type)
    {
    case PointerEventType::Click:
    {
        // Copies: the element's click or the callback may arm the guide for its next element.
        const Forwarder click = ClickEvent;
        // Taken before the click is forwarded: if the click calls Enable for the next step, this
        // step's callback still runs, not the new one.
        const std::function<void()> after = GuideAfterAction;
        call(click);
        if (after)
            after();
        break;
    }
    case PointerEventType::Up:
        call(UpEvent);
        break;
    case PointerEventType::Down:
        call(DownEvent);
        break;
    case PointerEventType::Enter:
        call(EnterEvent);
        break;
    case PointerEventType::Exit:
        call(ExitEvent);
        break;
    default:
        break;
    }
}
