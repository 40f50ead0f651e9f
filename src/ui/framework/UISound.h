#pragma once

#include <cstdint>

class SoundLink;

// The interface sounds of the screens, by sound-table index. They go to the sound manager unless
// a sink is set (tests record them).
class UISound
{
public:
    static constexpr std::int32_t Close = 20002;
    static constexpr std::int32_t Open = 20003;

    static void Play(std::int32_t soundIndex);
    // nullptr: back to the sound manager.
    static void SetSink(SoundLink* sink);
};
