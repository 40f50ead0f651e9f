/*
 * Plays sounds through the current engine's audio back end and tracks one voice. Play stores that
 * voice for Stop and the volume and mute setters; one-shots are not stored, so those calls do not
 * reach them.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"

namespace engine
{

void AudioSource::SetVolume(float volume)
{
    volume_ = volume;
    if (voice_)
        Engine::Current().audio().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool mute)
{
    mute_ = mute;
    if (voice_)
        Engine::Current().audio().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play()
{
    // Comes before the clip test, so Play with an empty clip still silences the source.
    Stop();
    if (clip.empty())
        return;
    voice_ = Engine::Current().audio().Play(Request(clip, EffectiveVolume(), loop));
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale)
{
    if (!oneShotClip.empty())
        Engine::Current().audio().Play(Request(oneShotClip, EffectiveVolume() * volumeScale, false));
}

// The result is the shared member, overwritten by the next call.
const AudioBackend::PlayRequest& AudioSource::Request(const std::string& path, float volume, bool looped)
{
    request_.clip = path;
    request_.volume = volume;
    request_.pitch = pitch;
    request_.loop = looped;
    return request_;
}

void AudioSource::Stop()
{
    // Without a current engine the voice is only forgotten.
    if (voice_ && Engine::HasCurrent())
        Engine::Current().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const
{
    return voice_ && Engine::Current().audio().IsPlaying(voice_);
}

} // namespace engine
