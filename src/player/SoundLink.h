#pragma once

#include <cstdint>

// The sound player, as the player model asks it for interface and effect sounds.
class SoundLink
{
public:
    virtual ~SoundLink() = default;

    // Queues a sound by its sound-table index unless effects are muted.
    virtual void PlaySFXMusic(std::int32_t soundIndex) = 0;
};
