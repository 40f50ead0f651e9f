/*
 * Starts sounds and hands out voice numbers by which callers reach them later. Play sends a clip
 * either to the single music stream or to a mixer channel, opening its file through SdlFile. Stop,
 * SetVolume and IsPlaying then look the voice up in musicVoice_ and channelVoices_. Voices count
 * up from 1, so 0 can mean that nothing was started. A sound that ends by itself leaves its voice
 * in place, so the mixer is asked whether it still runs.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlFile.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr int kChannels = 24;

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 becomes 64, and 1.7 is clamped to 128.
int MixVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::vector<std::string> musicFolders,
                                                       std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        // The message is copied before the shutdown calls, which could replace it.
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> audio(new SdlAudioBackend());
    audio->musicFolders_ = std::move(musicFolders);
    // The table gets as many slots as the mixer granted, so a channel number serves directly as
    // its index; 0 marks a slot without a voice.
    audio->channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
    return audio;
}

SdlAudioBackend::~SdlAudioBackend()
{
    // Playback ends before the data it reads is freed, and the data is freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_)
        Mix_FreeMusic(music_);
    for (auto& [clip, chunk] : chunks_)
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::IsMusic(const std::string& clip) const
{
    return std::any_of(musicFolders_.begin(), musicFolders_.end(),
                       [&](const std::string& folder) { return clip.starts_with(folder); });
}

std::string SdlAudioBackend::FileOf(const std::string& clip) const
{
    return (Resources::Root() / (clip + ".ogg")).string();
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& clip)
{
    if (auto it = chunks_.find(clip); it != chunks_.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string refused;
    if (clip.find("..") == std::string::npos)
        if (SDL_RWops* in = SdlFile::Open(FileOf(clip), refused))
            chunk = Mix_LoadWAV_RW(in, 1);
    if (!chunk)
        Log::Warning("sound '{}' does not load: {}", clip, refused.empty() ? Mix_GetError() : refused);
    chunks_.emplace(clip, chunk);
    return chunk;
}

AudioBackend::Voice SdlAudioBackend::Play(const PlayRequest& request)
{
    if (request.clip.empty())
        return 0;
    if (IsMusic(request.clip))
    {
        // The old piece is stopped and freed before the new one is opened, so a failed load leaves
        // silence, not the previous music.
        Mix_HaltMusic();
        if (music_)
            Mix_FreeMusic(music_);
        // Read by its content, as the effects are.
        music_ = nullptr;
        std::string refused;
        if (request.clip.find("..") == std::string::npos)
            if (SDL_RWops* in = SdlFile::Open(FileOf(request.clip), refused))
                music_ = Mix_LoadMUS_RW(in, 1);
        if (!music_)
        {
            Log::Warning("music '{}' does not load: {}", request.clip,
                         refused.empty() ? Mix_GetError() : refused);
            musicVoice_ = 0;
            return 0;
        }
        Mix_VolumeMusic(MixVolume(request.volume));
        // The mixer counts differently in its two play calls: here 1 plays the piece once, while
        // for a channel 0 does, since that one counts repeats. -1 loops endlessly in both.
        Mix_PlayMusic(music_, request.loop ? -1 : 1);
        musicVoice_ = next_++;
        return musicVoice_;
    }
    Mix_Chunk* chunk = Chunk(request.clip);
    if (!chunk)
        return 0;
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoices_.size()))
        return 0; // every channel busy: the sound is dropped
    // Volume belongs to the channel and outlasts a sound, so each new sound sets it, once the
    // mixer has picked the channel.
    Mix_Volume(channel, MixVolume(request.volume));
    const Voice voice = next_++;
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void SdlAudioBackend::Stop(Voice voice)
{
    if (voice == 0)
        return;
    if (voice == musicVoice_)
    {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    for (std::size_t c = 0; c < channelVoices_.size(); ++c)
        if (channelVoices_[c] == voice)
        {
            Mix_HaltChannel(static_cast<int>(c));
            channelVoices_[c] = 0;
        }
}

void SdlAudioBackend::SetVolume(Voice voice, float volume)
{
    if (voice == 0)
        return;
    if (voice == musicVoice_)
    {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    for (std::size_t c = 0; c < channelVoices_.size(); ++c)
        if (channelVoices_[c] == voice)
            Mix_Volume(static_cast<int>(c), MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(Voice voice) const
{
    if (voice == 0)
        return false;
    if (voice == musicVoice_)
        return Mix_PlayingMusic() != 0;
    // A reused channel holds the newer voice, so the older one is no longer found and counts as
    // finished.
    for (std::size_t c = 0; c < channelVoices_.size(); ++c)
        if (channelVoices_[c] == voice)
            return Mix_Playing(static_cast<int>(c)) != 0;
    return false;
}

} // namespace engine
