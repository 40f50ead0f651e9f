/*
 * Applies a flag set and its values to an audio source and forwards playback calls to it. Init
 * must come first, as it binds the source and records its settings; without a source the setters
 * and playback calls do nothing. The values carry no names, so SetAttributes pairs them with the
 * flags by position, in one fixed order that Init follows too. Passing the recorded defaults to
 * SetAttributes therefore puts the source back as it was.
 */
#include "battle/presentation/AudioSourceInstance.h"

#include "engine/Log.h"

#include <array>

namespace
{

template <typename T>
T ValueAs(const AudioSourceInstance::AttributeValue& value)
{
    // Whichever type the value holds is cast, not rejected: an integer 1 given for the pitch
    // arrives as 1.0f.
    return std::visit([](auto v) { return static_cast<T>(v); }, value);
}

} // namespace

void AudioSourceInstance::Init(engine::AudioSource& source)
{
    _audioSource = &source;
    _defaultAttributes.emplace(eSoundAttributes::All,
                               std::vector<AttributeValue>{static_cast<std::int32_t>(source.priority),
                                                           source.pitch, source.mute(), source.bypassEffects,
                                                           source.panStereo});
}

void AudioSourceInstance::SetAttributes(const Attributes& attributesAndValues)
{
    engine::AudioSource* source = _audioSource.Get();
    if (!source)
        return;
    eSoundAttributes flags = attributesAndValues.GetTarget();
    const std::vector<AttributeValue>& values = attributesAndValues.GetItem();
    std::size_t next = 0;
    constexpr std::array order{eSoundAttributes::Priority, eSoundAttributes::Pitch, eSoundAttributes::Mute,
                               eSoundAttributes::BypassEffect, eSoundAttributes::StereoPan};
    // A flag that is not set uses up no value: Pitch and StereoPan with {1.5f, -0.5f} give a pitch
    // of 1.5 and a pan of -0.5.
    for (eSoundAttributes flag : order)
    {
        if (!ContainsFlag(flags, flag))
            continue;
        if (next >= values.size())
        {
            // A short list is a caller's slip; the settings it does cover still apply.
            engine::Log::Warning("AudioSourceInstance: {} attribute values given for more flags",
                                 values.size());
            return;
        }
        const AttributeValue& value = values[next++];
        switch (flag)
        {
        case eSoundAttributes::Priority:
            source->priority = ValueAs<std::int32_t>(value);
            break;
        case eSoundAttributes::Pitch:
            source->pitch = ValueAs<float>(value);
            break;
        case eSoundAttributes::Mute:
            source->SetMute(ValueAs<bool>(value));
            break;
        case eSoundAttributes::BypassEffect:
            source->bypassEffects = ValueAs<bool>(value);
            break;
        case eSoundAttributes::StereoPan:
            source->panStereo = ValueAs<float>(value);
            break;
        default:
            break;
        }
    }
}

bool AudioSourceInstance::ContainsFlag(eSoundAttributes& flags, eSoundAttributes flag)
{
    // A flag of several bits counts only when all its bits are set, and None never counts.
    if ((flags & flag) != flag || flag == eSoundAttributes::None)
        return false;
    flags = flags & ~flag;
    return true;
}

bool AudioSourceInstance::IsPlaying() const
{
    const engine::AudioSource* source = _audioSource.Get();
    return source && source->isPlaying();
}

void AudioSourceInstance::Play(const std::string& clip)
{
    engine::AudioSource* source = _audioSource.Get();
    if (!source)
        return;
    // The clip stays assigned, so a later Play() without a name starts this one again.
    source->clip = clip;
    source->Play();
}

void AudioSourceInstance::Play()
{
    if (engine::AudioSource* source = _audioSource.Get())
        source->Play();
}

void AudioSourceInstance::PlayOneShot(const std::string& clip)
{
    if (engine::AudioSource* source = _audioSource.Get())
        source->PlayOneShot(clip);
}

void AudioSourceInstance::Pause()
{
    Stop();
}

void AudioSourceInstance::Stop()
{
    if (engine::AudioSource* source = _audioSource.Get())
        source->Stop();
}
