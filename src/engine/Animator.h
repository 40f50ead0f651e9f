#pragma once

#include "engine/Behaviour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine
{

// Stand-in for a sprite animator: named integer, float, bool and trigger parameters and a
// playback speed. There is no art to animate; the values are kept for the game to read back and
// for the renderer to show. A trigger stays set until it is consumed or reset.
class Animator : public Behaviour
{
public:
    enum class ParameterType
    {
        Float,
        Int,
        Bool,
        Trigger
    };

    // Parameter id of a name (CRC-32), stable across runs.
    static int StringToHash(std::string_view name);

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

private:
    struct Parameter
    {
        ParameterType type = ParameterType::Float;
        float value = 0.0f;
        int triggers = 0;
    };
    void Set(int id, ParameterType type, float value);
    float Get(int id) const;

    std::unordered_map<int, Parameter> parameters_;
};

} // namespace engine
