#pragma once

#include <cstdint>

// The roles of one spawn of an effect, as flags: it flies to a target point, it hits.
enum class eEffectAttribute : std::int32_t
{
    None = 0,
    Velocity = 1,
    Overlap = 2,
};

constexpr eEffectAttribute operator|(eEffectAttribute a, eEffectAttribute b)
{
    return static_cast<eEffectAttribute>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasAttribute(eEffectAttribute set, eEffectAttribute flag)
{
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}
