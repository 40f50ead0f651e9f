#include "engine/Animator.h"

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

void Animator::Set(int id, ParameterType type, float value)
{
    Parameter& p = parameters_[id];
    p.type = type;
    p.value = value;
    if (type == ParameterType::Trigger && value != 0.0f)
        ++p.triggers;
}

float Animator::Get(int id) const
{
    auto it = parameters_.find(id);
    return it == parameters_.end() ? 0.0f : it->second.value;
}

bool Animator::ConsumeTrigger(int id)
{
    auto it = parameters_.find(id);
    if (it == parameters_.end() || it->second.value == 0.0f)
        return false;
    it->second.value = 0.0f;
    return true;
}

int Animator::TriggerCount(int id) const
{
    auto it = parameters_.find(id);
    return it == parameters_.end() ? 0 : it->second.triggers;
}

} // namespace engine
