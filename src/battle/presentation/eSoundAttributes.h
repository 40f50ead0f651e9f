/*
 * Gives the sound setting flags the bit operators that a scoped enum lacks, so they can be
 * combined, tested and cleared without casts.
 */
#pragma once

#include <cstdint>

// Per-sound settings a one-shot may override on its audio source, as flags.
enum class eSoundAttributes : std::int32_t
{
    None = 0,
    Priority = 1,
    Pitch = 2,
    Mute = 4,
    BypassEffect = 8,
    StereoPan = 16,
    // Every bit but the sign bit, so it contains each flag above.
    All = 2147483647,
};

constexpr eSoundAttributes operator|(eSoundAttributes a, eSoundAttributes b)
{
    return static_cast<eSoundAttributes>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr eSoundAttributes operator&(eSoundAttributes a, eSoundAttributes b)
{
    return static_cast<eSoundAttributes>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

constexpr eSoundAttributes operator~(eSoundAttributes a)
{
    return static_cast<eSoundAttributes>(~static_cast<std::int32_t>(a));
}
