#include "engine/Animator.h"

#include "engine/Time.h"

#include <algorithm>

namespace engine
{

int Animator::StringToHash(std::string_view name)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : name)
    {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

Animator::Parameter* Animator::FindParameter(int id)
{
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::uint32_t>(id) & mask;; i = (i + 1) & mask)
    {
        const std::uint32_t slot = slots_[i];
        if (slot == 0)
            return nullptr;
        auto& [key, p] = parameters_[slot - 1u];
        if (key == id)
            return &p;
    }
}

Animator::Parameter& Animator::AddParameter(int id)
{
    parameters_.emplace_back(id, Parameter{});
    auto place = [this](std::size_t n)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::uint32_t>(parameters_[n].first) & mask;
        while (slots_[i] != 0)
            i = (i + 1) & mask;
        slots_[i] = static_cast<std::uint32_t>(n + 1);
    };
    // At most half full, so a probe meets a free slot soon.
    if (parameters_.size() * 2 > slots_.size())
    {
        slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), 0);
        for (std::size_t n = 0; n + 1 < parameters_.size(); ++n)
            place(n);
    }
    place(parameters_.size() - 1);
    return parameters_.back().second;
}

const Animator::Parameter* Animator::FindParameter(int id) const
{
    return const_cast<Animator*>(this)->FindParameter(id);
}

void Animator::Set(int id, ParameterType type, float value)
{
    Parameter* found = FindParameter(id);
    if (!found)
        found = &AddParameter(id);
    Parameter& p = *found;
    p.type = type;
    p.value = value;
    if (type == ParameterType::Trigger && value != 0.0f)
    {
        static std::uint64_t lastTriggerStamp = 0;
        ++p.triggers;
        triggerStamp_ = ++lastTriggerStamp;
    }
}

float Animator::Get(int id) const
{
    const Parameter* p = FindParameter(id);
    return p ? p->value : 0.0f;
}

bool Animator::ConsumeTrigger(int id)
{
    Parameter* p = FindParameter(id);
    if (!p || p->value == 0.0f)
        return false;
    p->value = 0.0f;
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

void Animator::FireEvents(const AnimatorState& state, float from, float to)
{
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

void Animator::Update()
{
    if (states.empty())
        return;
    for (const AnimatorTransition& t : transitions)
        if (const int id = StringToHash(t.trigger); IsTriggerSet(id))
            if (const AnimatorState* to = FindState(t.to))
            {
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
    FireEvents(*state, from, std::min(stateTime_, end));
    if (currentState_ != state->name || !isActiveAndEnabled())
        return;
    if (stateTime_ >= end && !state->next.empty())
        if (const AnimatorState* next = FindState(state->next))
            Enter(next);
}

} // namespace engine
