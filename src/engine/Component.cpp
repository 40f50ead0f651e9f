/*
 * Links a component to its object and to the engine, and answers what kind of component it is
 * without repeated dynamic casts.
 */
#include "engine/Component.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/RectTransformListener.h"
#include "engine/Transform.h"
#include "engine/ui/IPointerHandler.h"

namespace engine
{

Component::~Component()
{
    // A sequence of 0 means it was never registered, and a component that outlives the engine has
    // nothing to leave.
    if (sequence_ != 0 && Engine::HasCurrent())
        Engine::Current().Unregister(*this);
}

Transform& Component::transform() const
{
    return gameObject_->transform();
}

const std::string& Component::name() const
{
    return gameObject_->name();
}

Behaviour* Component::AsBehaviour()
{
    // The static_cast is valid because Behaviour's constructor sets the flag.
    return behaviour_ ? static_cast<Behaviour*>(this) : nullptr;
}

void Component::TellActiveAndEnabled()
{
    if (RectTransformListener* l = AsRectTransformListener())
        l->OnActiveAndEnabledChanged();
}

bool Component::isActiveAndEnabled() const
{
    return gameObject_->activeInHierarchy() && enabled();
}

ui::IPointerHandler* Component::AsPointerHandler()
{
    if (!pointerHandlerKnown_)
    {
        pointerHandler_ = dynamic_cast<ui::IPointerHandler*>(this);
        pointerHandlerKnown_ = true;
    }
    return pointerHandler_;
}

} // namespace engine
