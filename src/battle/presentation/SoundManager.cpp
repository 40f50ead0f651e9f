/*
 * Plays music and short sounds by table index, mostly by queueing a request and starting it later
 * in the frame loop. Update takes at most one waiting sound from each channel and plays it on a
 * pooled source, while LateUpdate starts the next music track once the current one has ended.
 * Fades are coroutines that step the volume of the single music source and share _isFade and the
 * playlist with the frame code. OnInitialize creates that source, and the music and volume methods
 * use it unchecked, so it must run before them.
 */
#include "battle/presentation/SoundManager.h"

#include "core/RuntimePreference.h"
#include "data/SoundTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{

// A one-second fade has 51 steps. Fading in waits after steps 1 to 50, about 1 second; fading out
// also has a step 0, so it waits 51 times, about 1.02 seconds. Longer frames stretch both.
constexpr float kFadeStepSeconds = 0.02f;
constexpr float kFadeStepsPerSecond = 51.0f;

} // namespace

// ---- effect sounds ---------------------------------------------------------------------------

void SoundManager::PlaySFXMusic(std::int32_t SoundTableindex)
{
    if (RuntimePreference::Preference().MuteSFX)
        return;
    if (ChannelOf(SoundTableindex) == eSFXType::UI)
        _sfxUIQueue.Push(SoundTableindex);
    else
        _sfxEffectQueue.Push(SoundTableindex);
}

void SoundManager::SetSFXMusicAttributesAndPlay(int SoundTableindex,
                                                const AudioSourceInstance::Attributes& AttributesAndValues)
{
    const eSFXType type = ChannelOf(SoundTableindex);
    MemoryPool<engine::Ref<AudioSourceInstance>>& pool = PoolOf(type);
    engine::Ref<AudioSourceInstance> source = pool.GetItem();
    if (!source)
        source = CreateSFXAudioSource(type);
    // The overrides must be set before PlayOneShot so that this sound starts with them.
    source->SetAttributes(AttributesAndValues);
    if (const Data::SoundData* sound = FindSound(SoundTableindex))
        source->PlayOneShot(sound->ResourcePath);
    // Restored even when nothing played, so the pooled source does not carry the overrides
    // (a muted or re-pitched source) into the next sound.
    if (source->DefaultAttributes())
        source->SetAttributes(*source->DefaultAttributes());
    pool.Register(source);
}

// ---- music -----------------------------------------------------------------------------------

void SoundManager::PlayMainMusic(bool useShuffle, std::vector<int> musicIndexArr)
{
    // Only the playlist and flags change here. A track that is already playing runs to its end
    // before PlayNextBGM takes the first entry of the new list.
    _isPlayingBGM = true;
    _isFade = false;
    _bgmQueue.clear();
    if (useShuffle)
    {
        while (!musicIndexArr.empty())
        {
            // Draws without replacement, so each entry lands in the queue exactly once. The
            // position is used as an index, so the upper bound has to be exclusive.
            const int position = _random.Range(0, static_cast<int>(musicIndexArr.size()));
            _bgmQueue.push_back(musicIndexArr[static_cast<std::size_t>(position)]);
            musicIndexArr.erase(musicIndexArr.begin() + position);
        }
    }
    else
    {
        _bgmQueue.assign(musicIndexArr.begin(), musicIndexArr.end());
    }
}

void SoundManager::PlayMainMusic(bool useShuffle, float FadeTime, std::vector<int> musicIndexArr)
{
    PlayMainMusic(useShuffle, std::move(musicIndexArr));
    // Set after the call above, because the plain overload clears _isFade.
    _isFade = true;
    _fadeTime = FadeTime;
}

void SoundManager::SwitchBGMwithFade(int nextMusicIndex, float fadeOffTime, float fadeOnTime)
{
    StartCoroutine(SwitchBackgroundMusic(nextMusicIndex, fadeOffTime, fadeOnTime), "SwitchBackgroundMusic");
}

void SoundManager::PlayMainMusicDependiongOnSceneState()
{
    const NetworkLink* network = Player::SnapshotDataProperty().Context().Network;
    // Without a network link the scene counts as the title.
    PlayMainMusicDependiongOnSceneState(network ? network->SceneState() : eSceneState::Title);
}

void SoundManager::PlayMainMusicDependiongOnSceneState(eSceneState state)
{
    switch (state)
    {
    case eSceneState::Title:
        // The title track is queued without a fade, unlike the other scenes, which fade the old
        // track out first.
        PlayMainMusic(false, {1});
        break;
    case eSceneState::Opening:
        SwitchBGMwithFade(3, 1.0f, 1.0f);
        break;
    case eSceneState::Game:
        SwitchBGMwithFade(2, 1.0f, 1.0f);
        break;
    }
}

void SoundManager::PlayMainMusicDependingOnStage(eContentsType type)
{
    int track = 2;
    switch (type)
    {
    case eContentsType::BossRush:
    case eContentsType::GoldDungeon:
    case eContentsType::TownOffense:
    case eContentsType::SBD:
        // The track follows from the numeric value of the enum, so renumbering these content types
        // would change their music.
        track = static_cast<int>(type) + 1;
        break;
    default:
        break;
    }
    SwitchBGMwithFade(track, 1.0f, 1.0f);
}

void SoundManager::StopMainMusic()
{
    // The flag goes off too, otherwise PlayNextBGM would see a stopped player and start the next
    // track. The playlist itself is kept.
    _isPlayingBGM = false;
    _BGMAudioSource->Stop();
}

void SoundManager::StopMainMusic(float FadeTime)
{
    StartCoroutine(FadeAudio(FadeTime, false), "FadeAudio");
}

// ---- volumes and mutes -----------------------------------------------------------------------

void SoundManager::SetBGMVolume(float sliderValue)
{
    _BGMAudioSource->SetVolume(sliderValue);
}

void SoundManager::SetSFXVolume(float sliderValue)
{
    _sfxVolume = sliderValue;
    _sfxVolumeMethods.Raise(sliderValue);
}

void SoundManager::OnBGMMuteClicked()
{
    RuntimePreference::Settings& preference = RuntimePreference::Preference();
    const bool wasMuted = preference.MuteMusic;
    preference.MuteMusic = !wasMuted;
    // Unmuting returns to _maxVolume, not to the level last set through SetBGMVolume.
    _BGMAudioSource->SetVolume(wasMuted ? _maxVolume : 0.0f);
}

void SoundManager::OnSFXmuteClicked()
{
    RuntimePreference::Settings& preference = RuntimePreference::Preference();
    const bool wasMuted = preference.MuteSFX;
    preference.MuteSFX = !wasMuted;
    // Going through SetSFXVolume updates the sources that exist and also the starting volume of
    // those made later.
    SetSFXVolume(wasMuted ? _maxVolume : 0.0f);
}

// ---- state -----------------------------------------------------------------------------------

std::vector<int> SoundManager::BGMQueue() const
{
    return {_bgmQueue.begin(), _bgmQueue.end()};
}

std::size_t SoundManager::PendingSFXCount(eSFXType type) const
{
    return type == eSFXType::UI ? _sfxUIQueue.Count() : _sfxEffectQueue.Count();
}

int SoundManager::CreatedSourceCount(eSFXType type) const
{
    return _createdSources[static_cast<int>(type)];
}

// ---- frame -----------------------------------------------------------------------------------

void SoundManager::OnInitialize()
{
    _sfxEffectQueue.Clear();
    _sfxUIQueue.Clear();

    engine::AudioSource& music = gameObject().AddComponent<engine::AudioSource>();
    music.SetVolume(_maxVolume);
    music.priority = 127;
    _BGMAudioSource = &music;

    _SFXEffectAudioSourcePool = MemoryPool<engine::Ref<AudioSourceInstance>>(10);
    _SFXUIAudioSourcePool = MemoryPool<engine::Ref<AudioSourceInstance>>(10);

    const RuntimePreference::Settings& preference = RuntimePreference::Preference();
    // The saved mute settings are applied at start-up, so a muted player hears nothing from the
    // first track on.
    music.SetVolume(preference.MuteMusic ? 0.0f : _maxVolume);
    SetSFXVolume(preference.MuteSFX ? 0.0f : _maxVolume);

    IsLoad = true;
}

void SoundManager::Update()
{
    PlayNextSFX(eSFXType::Effect);
    PlayNextSFX(eSFXType::UI);
}

void SoundManager::LateUpdate()
{
    PlayNextBGM();
}

void SoundManager::PlayNextSFX(eSFXType type)
{
    RingQueue<int>& queue = type == eSFXType::UI ? _sfxUIQueue : _sfxEffectQueue;
    if (queue.Empty())
        return;
    // The request is popped before a source is found, so an index without a table row is used up
    // and cannot block the ones behind it.
    const int index = queue.Pop();

    MemoryPool<engine::Ref<AudioSourceInstance>>& pool = PoolOf(type);
    engine::Ref<AudioSourceInstance> source = pool.GetItem();
    if (!source)
    {
        source = CreateSFXAudioSource(type);
    }
    else if (source->IsPlaying())
    {
        // A source that is still sounding goes back to the pool and a new one is made, so that the
        // running sound is not cut off.
        pool.Register(source);
        source = CreateSFXAudioSource(type);
    }
    // Without the focus the request is used up silently, so sounds do not pile up behind it.
    if (const Data::SoundData* sound = FindSound(index); sound && _hasFocus)
        source->Play(sound->ResourcePath);
    pool.Register(source);
}

engine::Ref<AudioSourceInstance> SoundManager::CreateSFXAudioSource(eSFXType type)
{
    const char* channel = type == eSFXType::UI ? "UI" : "Effect";
    engine::GameObject& object =
        engine::GameObject::Create(fmt::format("SFX{}AudioSource", channel), &transform());
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    source.loop = false;
    // The event reaches only sources that are already bound when it is raised, so a new one needs
    // the current volume set by hand before it subscribes to later changes.
    source.SetVolume(_sfxVolume);
    _sfxVolumeMethods += engine::Delegate<void(float)>::Bind<&engine::AudioSource::SetVolume>(source);
    AudioSourceInstance& instance = object.AddComponent<AudioSourceInstance>();
    instance.Init(source);
    ++_createdSources[static_cast<int>(type)];
    return &instance;
}

MemoryPool<engine::Ref<AudioSourceInstance>>& SoundManager::PoolOf(eSFXType type)
{
    return type == eSFXType::UI ? _SFXUIAudioSourcePool : _SFXEffectAudioSourcePool;
}

void SoundManager::PlayNextBGM()
{
    engine::AudioSource& music = *_BGMAudioSource;
    // An empty clip counts as not playing, which lets the very first track start. Losing the focus
    // holds the playlist where it is.
    if (!_isPlayingBGM || (!music.clip.empty() && music.isPlaying()) || _bgmQueue.empty() || !_hasFocus)
        return;
    const int index = _bgmQueue.front();
    _bgmQueue.pop_front();
    const Data::SoundData* sound = FindSound(index);
    if (!sound)
    {
        // Dropped from the playlist, so the rest of it still plays.
        engine::Log::Error("SoundManager: music track {} has no row in the sound table", index);
        return;
    }
    music.clip = sound->ResourcePath;
    music.Play();
    // Putting the index back at the end makes the list loop: {4, 7} plays 4 and becomes {7, 4}.
    _bgmQueue.push_back(index);
    if (_isFade)
    {
        // Silenced at once, so the track cannot be heard at its old volume before the fade takes
        // over.
        music.SetVolume(0.0f);
        StartCoroutine(FadeAudio(_fadeTime, true), "FadeAudio");
    }
}

const Data::SoundData* SoundManager::FindSound(int soundTableIndex)
{
    const SoundTable* table = DataManager::Find<SoundTable>();
    return table ? table->Item(soundTableIndex) : nullptr;
}

float SoundManager::AudibleMusicVolume(float volume) const
{
    return RuntimePreference::Preference().MuteMusic ? 0.0f : volume;
}

// ---- routines --------------------------------------------------------------------------------

engine::Routine SoundManager::FadeAudio(float Time, bool isStart)
{
    engine::AudioSource& music = *_BGMAudioSource;
    if (RuntimePreference::Preference().MuteMusic)
    {
        // While muted there is nothing to fade, so the routine ends after one frame and leaves the
        // music source running.
        music.SetVolume(0.0f);
        _isFade = false;
        co_await engine::WaitForNextFrame{};
        co_return;
    }
    // Muting during the fade is honoured at every step, so the fade never brings a muted
    // track back to full volume.
    const float steps = Time * kFadeStepsPerSecond;
    if (isStart)
    {
        // Starts at 1 because step 0 would be silent. For one second, step 17 of 51 gives a third
        // of _maxVolume. With a Time of 0 the loop is skipped and the full volume is set directly.
        for (int i = 1; static_cast<float>(i) < steps; ++i)
        {
            music.SetVolume(AudibleMusicVolume(std::min(static_cast<float>(i) / steps, 1.0f) * _maxVolume));
            co_await engine::WaitForSeconds{kFadeStepSeconds};
        }
        music.SetVolume(AudibleMusicVolume(_maxVolume));
    }
    else
    {
        for (int i = 0; static_cast<float>(i) < steps; ++i)
        {
            music.SetVolume(
                AudibleMusicVolume(_maxVolume * (1.0f - std::min(static_cast<float>(i) / steps, 1.0f))));
            co_await engine::WaitForSeconds{kFadeStepSeconds};
        }
        music.Stop();
        // The volume is raised again only after the stop, so the next track does not begin silent.
        music.SetVolume(AudibleMusicVolume(_maxVolume));
    }
    _isFade = false;
    co_await engine::WaitForNextFrame{};
}

engine::Routine SoundManager::SwitchBackgroundMusic(int next, float fadeOffTime, float fadeOnTime)
{
    co_await FadeAudio(fadeOffTime, false);
    // The music flag stays on during the fade-out, and FadeAudio waits one more frame after
    // stopping, so PlayNextBGM may already have started another track from the old list. Clearing
    // the list, stopping again and emptying the clip removes it; the second stop also covers a
    // muted fade, which does not stop the player.
    _bgmQueue.clear();
    _BGMAudioSource->Stop();
    _BGMAudioSource->clip.clear();
    _isPlayingBGM = false;
    // This overload leaves _isFade off, so PlayNextBGM starts the track without a fade of its own
    // and the one below is the only one driving the volume.
    PlayMainMusic(false, {next});
    co_await FadeAudio(fadeOnTime, true);
}
