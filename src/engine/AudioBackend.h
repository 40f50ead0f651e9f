#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

// Plays sound clips by resource path. The null back end (headless runs and tests) plays nothing:
// it keeps a log of the most recent requests and treats every clip as lasting a fixed time.
class AudioBackend
{
public:
    using Voice = std::uint64_t; // 0: nothing playing

    struct PlayRequest
    {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
    };

    virtual ~AudioBackend() = default;

    virtual Voice Play(const PlayRequest& request) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // Engine time in seconds (unscaled), for voices that end on their own.
    virtual void Advance(double unscaledSeconds) = 0;
};

class NullAudioBackend final : public AudioBackend
{
public:
    // The log keeps this many of the latest requests, so a long run does not grow with it.
    static constexpr std::size_t kLogLimit = 1024;
    // Clip names are addresses such as "Sound/SFX/Hit_03"; longer ones still fit, after a copy.
    static constexpr std::size_t kClipNameRoom = 64;

    explicit NullAudioBackend(double clipSeconds = 1.0) : clipSeconds_(clipSeconds) {}

    Voice Play(const PlayRequest& request) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void Advance(double unscaledSeconds) override;

    // The latest requests, oldest first (at most kLogLimit).
    const std::vector<PlayRequest>& played() const;
    // Voices not yet stopped or ended.
    std::size_t playingCount() const { return playing_.size(); }

private:
    struct Playing
    {
        Voice voice;
        double endsAt; // < 0: looping
    };

    double clipSeconds_;
    double now_ = 0.0;
    Voice next_ = 1;
    std::vector<Playing> playing_;
    // A ring once full: logStart_ is the oldest entry, overwritten in its storage by the next play.
    std::vector<PlayRequest> log_;
    std::size_t logStart_ = 0;
    mutable std::vector<PlayRequest> played_; // the log in order, made when asked for
};

} // namespace engine
