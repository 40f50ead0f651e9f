#pragma once

#include "battle/presentation/eSoundAttributes.h"
#include "core/SoundAttributesKeyValuePair.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Wraps one pooled effect audio source, so a one-shot can override some of its settings and put
// them back afterwards.
class AudioSourceInstance : public engine::Behaviour
{
public:
    // One attribute value: priority as an integer, pitch and pan as floats, mute and bypass as bools.
    using AttributeValue = std::variant<std::int32_t, float, bool>;
    using Attributes = SoundAttributesKeyValuePair<eSoundAttributes, std::vector<AttributeValue>>;

    // Stores the source and captures its current settings as the defaults.
    void Init(engine::AudioSource& source);
    // The flags in the order Priority, Pitch, Mute, BypassEffect, StereoPan, each taking the next
    // value; other bits are ignored. Nothing without a source.
    void SetAttributes(const Attributes& attributesAndValues);
    // True when `flag` is set in `flags`, and takes it out of them.
    static bool ContainsFlag(eSoundAttributes& flags, eSoundAttributes flag);

    bool IsPlaying() const;
    // Replaces the clip and plays it; nothing without a source.
    void Play(const std::string& clip);
    void Play();
    void PlayOneShot(const std::string& clip);
    // The audio back end cannot resume a voice, so a pause stops it.
    void Pause();
    void Stop();

    engine::AudioSource* Source() const { return _audioSource.Get(); }
    // All flags with the values read at Init: priority, pitch, mute, bypass effects, stereo pan.
    const std::optional<Attributes>& DefaultAttributes() const { return _defaultAttributes; }

private:
    engine::Ref<engine::AudioSource> _audioSource;
    std::optional<Attributes> _defaultAttributes;
};
