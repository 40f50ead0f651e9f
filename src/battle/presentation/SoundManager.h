#pragma once

#include "battle/presentation/AudioSourceInstance.h"
#include "core/Enums.h"
#include "core/MemoryPool.h"
#include "core/RingQueue.h"
#include "core/TSingletonMono.h"
#include "engine/AudioSource.h"
#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "player/SoundLink.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Data
{
class SoundData;
}

// The one sound service: the background music as a looping playlist with fades, and short sounds
// by sound-table index on two channels (battle and effect sounds below 20000, interface sounds
// from 20000), each started from a queue at one per channel per frame on pooled audio sources.
// It is also the player model's sound link.
class SoundManager : public TSingletonMono<SoundManager>, public SoundLink
{
public:
    enum class eSFXType : std::int32_t
    {
        Effect = 0,
        UI = 1,
    };

    // ---- effect sounds ----
    // Queues a sound on its channel; dropped while effect sounds are muted.
    void PlaySFXMusic(std::int32_t SoundTableindex) override;
    // Plays one sound at once with some source settings overridden, bypassing the queues.
    void SetSFXMusicAttributesAndPlay(int SoundTableindex,
                                      const AudioSourceInstance::Attributes& AttributesAndValues);

    // ---- music ----
    // Music on with this playlist (in a random order with useShuffle); it loops.
    void PlayMainMusic(bool useShuffle, std::vector<int> musicIndexArr);
    // The same, and the next track that starts fades in over FadeTime.
    void PlayMainMusic(bool useShuffle, float FadeTime, std::vector<int> musicIndexArr);
    // Fades the music out, then plays only nextMusicIndex, fading in.
    void SwitchBGMwithFade(int nextMusicIndex, float fadeOffTime, float fadeOnTime);
    // The track of the part of the app that runs (title, opening, game), as the cloud link says.
    void PlayMainMusicDependiongOnSceneState();
    void PlayMainMusicDependiongOnSceneState(eSceneState state);
    // The track of a content mode: tracks 4 to 7 for the side modes, else 2.
    void PlayMainMusicDependingOnStage(eContentsType type);
    // Music off and the player stopped.
    void StopMainMusic();
    // Fades the current track out and stops it; music stays on, so the playlist moves on.
    void StopMainMusic(float FadeTime);

    // ---- volumes and mutes (the options screen) ----
    void SetBGMVolume(float sliderValue);
    void SetSFXVolume(float sliderValue);
    void OnBGMMuteClicked();
    void OnSFXmuteClicked();

    // ---- state, for the options screen and tests ----
    engine::AudioSource& BGMAudioSource() const { return *_BGMAudioSource; }
    bool IsPlayingBGM() const { return _isPlayingBGM; }
    std::vector<int> BGMQueue() const;
    std::size_t PendingSFXCount(eSFXType type) const;
    // Audio sources made so far for a channel (they are never destroyed).
    int CreatedSourceCount(eSFXType type) const;

    static constexpr float MaxVolume = 0.35f;

protected:
    void OnInitialize() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focus) override { _hasFocus = focus; }

private:
    static eSFXType ChannelOf(int soundTableIndex)
    {
        return soundTableIndex > 19999 ? eSFXType::UI : eSFXType::Effect;
    }
    static const Data::SoundData* FindSound(int soundTableIndex);

    void PlayNextSFX(eSFXType type);
    engine::Ref<AudioSourceInstance> CreateSFXAudioSource(eSFXType type);
    MemoryPool<engine::Ref<AudioSourceInstance>>& PoolOf(eSFXType type);
    void PlayNextBGM();
    // The music volume as asked, or 0 while music is muted.
    float AudibleMusicVolume(float volume) const;

    engine::Routine FadeAudio(float Time, bool isStart);
    engine::Routine SwitchBackgroundMusic(int next, float fadeOffTime, float fadeOnTime);

    engine::Event<float> _sfxVolumeMethods;
    engine::Ref<engine::AudioSource> _BGMAudioSource;
    MemoryPool<engine::Ref<AudioSourceInstance>> _SFXEffectAudioSourcePool{10};
    MemoryPool<engine::Ref<AudioSourceInstance>> _SFXUIAudioSourcePool{10};
    bool _isFade = false;
    float _fadeTime = 0.0f;
    float _maxVolume = MaxVolume;
    std::deque<int> _bgmQueue;
    RingQueue<int> _sfxEffectQueue;
    RingQueue<int> _sfxUIQueue;
    bool _isPlayingBGM = false;

    // The volume every new effect source starts with: the last one raised on _sfxVolumeMethods.
    float _sfxVolume = MaxVolume;
    bool _hasFocus = true;
    int _createdSources[2] = {0, 0};
    engine::Random _random;
};
