#pragma once

#include "engine/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine
{

// Sound through SDL2_mixer: clips under the music folders stream as music (one at a time; a new
// piece replaces the playing one, the sound manager fades by volume), every other clip is decoded
// once and played on a free channel. Clips are OGG files at their resource path. Pitch is not
// honoured (the mixer has none).
class SdlAudioBackend final : public AudioBackend
{
public:
    ~SdlAudioBackend() override;

    // Opens the audio device; nullptr with the reason when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::vector<std::string> musicFolders, std::string& error);

    Voice Play(const PlayRequest& request) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void Advance(double) override {}

private:
    SdlAudioBackend() = default;
    bool IsMusic(const std::string& clip) const;
    std::string FileOf(const std::string& clip) const;
    Mix_Chunk* Chunk(const std::string& clip);

    std::vector<std::string> musicFolders_;
    std::map<std::string, Mix_Chunk*> chunks_; // null: does not load (logged once)
    Mix_Music* music_ = nullptr;
    Voice musicVoice_ = 0;
    std::vector<Voice> channelVoices_;
    Voice next_ = 1;
};

} // namespace engine
