/*
 * Sends a sound index to the sink if one is set, else to an existing SoundManager; with neither it
 * is dropped.
 */
#include "ui/framework/UISound.h"

#include "battle/presentation/SoundManager.h"

namespace
{
SoundLink* sink = nullptr;
}

void UISound::Play(std::int32_t soundIndex)
{
    if (sink)
        sink->PlaySFXMusic(soundIndex);
    else if (SoundManager::HasInstance())
        SoundManager::Instance().PlaySFXMusic(soundIndex);
}

void UISound::SetSink(SoundLink* link)
{
    sink = link;
}
