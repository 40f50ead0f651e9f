/*
 * Keeps animator parameters and, when there are states, plays them as timed clips. Step first
 * looks for a transition whose trigger is set; failing that, it advances the time, fires the clip
 * events it passed and moves on when the clip ends. Play, OnEnable and Step all change state
 * through Enter.
 */
#include "engine/Animator.h"

#include "engine/Time.h"

#include <algorithm>

namespace engine
{

Animator::Parameter& Animator::AddParameter(int id)
{
    // The reference holds only until another parameter is added, since the vector may move its
    // elements.
    return parameters_.emplace_back(id, Parameter{}).second;
}

void Animator::CountTrigger(Parameter& p)
{
    static std::uint64_t lastTriggerStamp = 0;
    ++p.triggers;
    triggerStamp_ = ++lastTriggerStamp;
}

bool Animator::ConsumeTrigger(int id)
{
    Parameter* p = FindParameter(id);
    if (!p || p->value == 0.0f)
        return false;
    p->value = 0.0f;
    // The value is cleared without going through Set, so the count and the write stamp are kept up
    // here; Step relies on the count to skip its transitions.
    --nonZero_;
    writeStamp_ = ++lastWriteStamp_;
    return true;
}

int Animator::TriggerCount(int id) const
{
    const Parameter* p = FindParameter(id);
    return p ? p->triggers : 0;
}

void Animator::BindEvent(std::string name, ClipHandler handler)
{
    handlers_[std::move(name)] = handler;
}

const AnimatorState* Animator::FindState(std::string_view name) const
{
    for (const AnimatorState& s : states)
        if (s.name == name)
            return &s;
    return nullptr;
}

void Animator::Play(std::string_view state)
{
    Enter(FindState(state));
}

void Animator::Enter(const AnimatorState* state)
{
    currentState_ = state ? state->name : std::string();
    stateTime_ = 0.0f;
    // A clip event at the very start fires on entry.
    if (state)
        FireEvents(*state, -1.0f, 0.0f);
}

void Animator::OnEnable()
{
    if (!states.empty())
        Enter(&states.front());
}

// Fires the events after from, up to and including to, so one on a frame boundary fires once: at
// 0.75 it belongs to the step from 0.5 to 0.75, not to the following one. Enter passes -1 to
// include time 0.
void Animator::FireEvents(const AnimatorState& state, float from, float to)
{
    // A copy, because a handler may call Play and overwrite currentState_.
    const std::string entered = currentState_;
    for (const AnimatorClipEvent& e : state.events)
    {
        if (e.time <= from || e.time > to)
            continue;
        if (auto it = handlers_.find(e.function); it != handlers_.end() && it->second)
            it->second();
        // A handler that changed the state or hid the object ends this clip's events.
        if (currentState_ != entered || !isActiveAndEnabled())
            return;
    }
}

void Animator::Step()
{
    // A transition needs its trigger set: with every parameter at 0 none can move.
    if (nonZero_ > 0)
        for (const AnimatorTransition& t : transitions)
            if (const int id = StringToHash(t.trigger); IsTriggerSet(id))
                if (const AnimatorState* to = FindState(t.to))
                {
                    // Consumed before entering, so events fired on entry find the trigger cleared
                    // and the next Step does not take it again.
                    ConsumeTrigger(id);
                    Enter(to);
                    return;
                }
    const AnimatorState* state = FindState(currentState_);
    if (!state)
        return;
    const float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    const float from = stateTime_;
    stateTime_ += dt;
    const float end = state->length;
    // Capped at the clip's length: once a held state is past its end, the range is empty and
    // nothing fires again.
    FireEvents(*state, from, std::min(stateTime_, end));
    if (currentState_ != state->name || !isActiveAndEnabled())
        return;
    // Time past the end is dropped: with length 1.0, a step from 0.95 to 1.05 starts the next
    // state at 0, not 0.05.
    if (stateTime_ >= end && !state->next.empty())
        if (const AnimatorState* next = FindState(state->next))
            Enter(next);
}

} // namespace engine
