#pragma once

#include "engine/AudioBackend.h"
#include "engine/Behaviour.h"

#include <string>

namespace engine
{

// A sound player on an object: a clip (resource path), volume, pitch, loop and mute. Play starts
// the clip (replacing what this source played); PlayOneShot adds a sound that plays to its end.
class AudioSource : public Behaviour
{
public:
    std::string clip;
    float pitch = 1.0f;
    bool loop = false;
    // Mixing hints a real back end may honour: voice priority (0 highest, 256 lowest), skipping the
    // source's effects, and the left/right balance (-1 to 1).
    int priority = 128;
    bool bypassEffects = false;
    float panStereo = 0.0f;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    // Fills the kept request, whose clip text keeps its room from one sound to the next.
    const AudioBackend::PlayRequest& Request(const std::string& path, float volume, bool looped);

    float volume_ = 1.0f;
    bool mute_ = false;
    AudioBackend::Voice voice_ = 0;
    AudioBackend::PlayRequest request_;
};

} // namespace engine
