/*
 * Plays one state at a time and leaves it on a set trigger or when its length runs out, calling
 * the bound handlers of the clip events it passes. States and transitions name their targets;
 * Resolve turns the names into the indexes that Step reads, so it runs after either list changes.
 * Entering a state can already call handlers, which may themselves change the current state.
 */
#include "engine/Animator.h"

#include "engine/Time.h"

#include <algorithm>

namespace engine
{

Animator::Parameter& Animator::AddParameter(int id)
{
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

int Animator::FindState(std::string_view name) const
{
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void Animator::SetStates(std::vector<AnimatorState> states)
{
    // A copy, because the name lives in the list replaced next. A state found again by name plays
    // on at its current time.
    const std::string playing = CurrentState();
    states_ = std::move(states);
    current_ = playing.empty() ? -1 : FindState(playing);
    Resolve();
}

void Animator::SetTransitions(std::vector<AnimatorTransition> transitions)
{
    transitions_ = std::move(transitions);
    Resolve();
}

void Animator::Resolve()
{
    nextOf_.clear();
    for (const AnimatorState& s : states_)
        nextOf_.push_back(s.next.empty() ? -1 : FindState(s.next));
    moves_.clear();
    for (const AnimatorTransition& t : transitions_)
        moves_.push_back({StringToHash(t.trigger), FindState(t.to)});
}

const std::string& Animator::CurrentState() const
{
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

void Animator::Play(std::string_view state)
{
    Enter(FindState(state));
}

void Animator::Enter(int state)
{
    current_ = state;
    stateTime_ = 0.0f;
    // A clip event at the very start fires on entry.
    if (state >= 0)
        FireEvents(states_[static_cast<std::size_t>(state)], -1.0f, 0.0f);
}

void Animator::OnEnable()
{
    if (!states_.empty())
        Enter(0);
}

void Animator::FireEvents(const AnimatorState& state, float from, float to)
{
    const int entered = current_;
    for (const AnimatorClipEvent& e : state.events)
    {
        if (e.time <= from || e.time > to)
            continue;
        if (auto it = handlers_.find(e.function); it != handlers_.end() && it->second)
            it->second();
        // A handler that changed the state or hid the object ends this clip's events.
        if (current_ != entered || !isActiveAndEnabled())
            return;
    }
}

void Animator::Step()
{
    // A transition needs its trigger set: with every parameter at 0 none can move.
    if (nonZero_ > 0)
        for (const Move& m : moves_)
            if (m.to >= 0 && IsTriggerSet(m.trigger))
            {
                // The first matching move in list order wins and uses up this step; other set
                // triggers wait for a later one.
                ConsumeTrigger(m.trigger);
                Enter(m.to);
                return;
            }
    const int playing = current_;
    if (playing < 0)
        return;
    const AnimatorState& state = states_[static_cast<std::size_t>(playing)];
    const float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    const float from = stateTime_;
    stateTime_ += dt;
    const float end = state.length;
    // Capped at the length: a state without a successor keeps counting time past its end but fires
    // nothing more.
    FireEvents(state, from, std::min(stateTime_, end));
    if (current_ != playing || !isActiveAndEnabled())
        return;
    // Time beyond the end is dropped: at 1.2 of a length of 1, the next state still starts at 0.
    if (const int next = nextOf_[static_cast<std::size_t>(playing)]; stateTime_ >= end && next >= 0)
        Enter(next);
}

} // namespace engine
