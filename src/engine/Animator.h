#pragma once

#include "engine/Behaviour.h"
#include "engine/Delegate.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine
{

// A named call a clip makes at a point of its timeline.
struct AnimatorClipEvent
{
    float time = 0.0f;
    std::string function;
};

// One state of the animator's graph: a clip of a length with its events; when the clip ends the
// animator moves on to `next` (empty: it holds the last frame).
struct AnimatorState
{
    std::string name;
    float length = 0.0f;
    std::vector<AnimatorClipEvent> events;
    std::string next;
};

// A trigger that moves any state to `to` (consuming the trigger).
struct AnimatorTransition
{
    std::string trigger;
    std::string to;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimatorClipEvent, time, function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimatorState, name, length, events, next)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimatorTransition, trigger, to)

// Stand-in for a sprite animator: named integer, float, bool and trigger parameters and a
// playback speed. There is no art to animate; the values are kept for the game to read back and
// for the renderer to show. A trigger stays set until it is consumed or reset.
// With states (from the template) it also plays clips: each enable starts the first state, time
// runs on (scaled or unscaled frame time), clip events call the handlers bound by name, a clip
// that ends moves to its next state, and a set trigger with a transition moves at once.
class Animator : public Behaviour
{
    static constexpr std::array<std::uint32_t, 256> kCrcTable = []
    {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t i = 0; i < 256; ++i)
        {
            std::uint32_t crc = i;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            table[i] = crc;
        }
        return table;
    }();

public:
    using ClipHandler = Delegate<void()>;
    enum class ParameterType
    {
        Float,
        Int,
        Bool,
        Trigger
    };

    // Parameter id of a name (CRC-32), stable across runs; constant for a constant name. By table,
    // a byte a step: animators look their transitions' triggers up every frame.
    static constexpr int StringToHash(std::string_view name)
    {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (const char c : name)
            crc = (crc >> 8) ^ kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu];
        return static_cast<int>(~crc);
    }

    float speed = 1.0f;

    void SetFloat(int id, float value) { Set(id, ParameterType::Float, value); }
    void SetInteger(int id, int value) { Set(id, ParameterType::Int, static_cast<float>(value)); }
    void SetBool(int id, bool value) { Set(id, ParameterType::Bool, value ? 1.0f : 0.0f); }
    void SetTrigger(int id) { Set(id, ParameterType::Trigger, 1.0f); }
    void ResetTrigger(int id) { Set(id, ParameterType::Trigger, 0.0f); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    float GetFloat(int id) const { return Get(id); }
    int GetInteger(int id) const { return static_cast<int>(Get(id)); }
    bool GetBool(int id) const { return Get(id) != 0.0f; }
    // Whether a trigger is set; ConsumeTrigger also clears it (what a transition would do).
    bool IsTriggerSet(int id) const { return Get(id) != 0.0f; }
    bool ConsumeTrigger(int id);
    // How many times a trigger was set since the animator started (for tests and the renderer).
    int TriggerCount(int id) const;
    // Changes whenever a trigger of this animator is set, to a number no animator had before; 0
    // while none ever was. While it reads the same, no TriggerCount of the animator changed.
    std::uint64_t triggerStamp() const { return triggerStamp_; }
    // Changes whenever a parameter of this animator is written (or a trigger consumed), to a
    // number no animator had before. While it reads the same, every parameter holds its value.
    std::uint64_t writeStamp() const { return writeStamp_; }

    // ---- clips ----
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    // A state playing when the states are replaced plays on if the new ones have its name.
    void SetStates(std::vector<AnimatorState> states);
    void SetTransitions(std::vector<AnimatorTransition> transitions);
    bool unscaledTime = true;
    // What a clip event of that name calls (one handler per name; binding again replaces it).
    void BindEvent(std::string name, ClipHandler handler);
    // The state playing; empty without states.
    const std::string& CurrentState() const;
    float StateTime() const { return stateTime_; }
    void Play(std::string_view state);

protected:
    void OnEnable() override;
    // Most animators play no clips: they only keep parameters.
    void Update() override
    {
        if (!states_.empty())
            Step();
    }

private:
    void Step();
    // The first state of that name, or -1.
    int FindState(std::string_view name) const;
    // The names of next states and transition targets as state indices, and the triggers as ids:
    // the frame then looks nothing up by name.
    void Resolve();
    void Enter(int state);
    void FireEvents(const AnimatorState& state, float from, float to);

    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> nextOf_; // by state: the state its clip moves on to, or -1 to hold
    struct Move
    {
        int trigger = 0;
        int to = -1;
    };
    std::vector<Move> moves_; // by transition
    std::unordered_map<std::string, ClipHandler> handlers_;
    int current_ = -1; // the state playing, or -1
    float stateTime_ = 0.0f;

    struct Parameter
    {
        ParameterType type = ParameterType::Float;
        float value = 0.0f;
        int triggers = 0;
    };
    // Inline: actors write a few parameters every frame.
    void Set(int id, ParameterType type, float value)
    {
        Parameter* p = FindParameter(id);
        if (!p)
            p = &AddParameter(id);
        p->type = type;
        nonZero_ += (value != 0.0f) - (p->value != 0.0f);
        p->value = value;
        writeStamp_ = ++lastWriteStamp_;
        if (type == ParameterType::Trigger && value != 0.0f)
            CountTrigger(*p);
    }
    float Get(int id) const
    {
        const Parameter* p = FindParameter(id);
        return p ? p->value : 0.0f;
    }
    Parameter& AddParameter(int id);
    void CountTrigger(Parameter& p);
    std::uint64_t triggerStamp_ = 0;
    std::uint64_t writeStamp_ = 0;
    static inline std::uint64_t lastWriteStamp_ = 0;
    // How many parameters hold a value other than 0: while none does, no trigger is set.
    int nonZero_ = 0;

    // An actor has a dozen parameters, read and written every frame: a short list searched in
    // order beats hashing.
    std::vector<std::pair<int, Parameter>> parameters_;
    Parameter* FindParameter(int id)
    {
        for (auto& [key, p] : parameters_)
            if (key == id)
                return &p;
        return nullptr;
    }
    const Parameter* FindParameter(int id) const { return const_cast<Animator*>(this)->FindParameter(id); }
};

} // namespace engine
