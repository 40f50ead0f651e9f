/*
 * Turns changes of the enabled flag into OnEnable and OnDisable calls, and passes coroutine
 * requests to the current engine.
 */
#include "engine/Behaviour.h"

#include "engine/Engine.h"

#include <fmt/format.h>

namespace engine
{

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // The new flag is kept, but no callback runs while the object is inactive, not yet awoken or
    // being destroyed.
    if (destroying_ || !awoken_ || !gameObject().activeInHierarchy())
        return;
    if (enabled && !enableCalled_)
    {
        // Set before the callback, so an OnEnable that disables the behaviour again reaches the
        // branch below and gets its OnDisable.
        enableCalled_ = true;
        OnEnable();
        TellActiveAndEnabled();
        Engine::Current().QueueStart(*this);
    }
    else if (!enabled && enableCalled_)
    {
        enableCalled_ = false;
        Engine::Current().NoteDisabled(*this);
        OnDisable();
        TellActiveAndEnabled();
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine, std::string_view name, std::source_location where)
{
    return Engine::Current().StartRoutine(*this, std::move(routine), name, where);
}

void Behaviour::StopCoroutine(Coroutine routine)
{
    // An empty handle is ignored.
    if (routine)
        Engine::Current().StopRoutine(routine.id);
}

void Behaviour::StopAllCoroutines()
{
    Engine::Current().StopRoutinesOf(*this);
}

bool Behaviour::IsRunning(Coroutine routine) const
{
    return routine && Engine::Current().IsRoutineRunning(routine.id);
}

} // namespace engine
