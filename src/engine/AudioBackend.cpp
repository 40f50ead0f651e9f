#include "engine/AudioBackend.h"

#include <algorithm>

namespace engine
{

AudioBackend::Voice NullAudioBackend::Play(const PlayRequest& request)
{
    if (log_.size() >= kLogLimit)
    {
        log_[logStart_] = request;
        logStart_ = (logStart_ + 1) % log_.size();
    }
    else
    {
        // Room for any clip name, so overwriting the entry later keeps to its storage.
        log_.emplace_back().clip.reserve(std::max(request.clip.size(), kClipNameRoom));
        log_.back() = request;
    }
    const Voice voice = next_++;
    playing_.push_back({voice, request.loop ? -1.0 : now_ + clipSeconds_ / std::max(request.pitch, 0.01f)});
    return voice;
}

const std::vector<NullAudioBackend::PlayRequest>& NullAudioBackend::played() const
{
    const auto start = log_.begin() + static_cast<std::ptrdiff_t>(logStart_);
    played_.assign(start, log_.end());
    played_.insert(played_.end(), log_.begin(), start);
    return played_;
}

void NullAudioBackend::Stop(Voice voice)
{
    std::erase_if(playing_, [voice](const Playing& p) { return p.voice == voice; });
}

void NullAudioBackend::Advance(double unscaledSeconds)
{
    now_ += unscaledSeconds;
    // Ended voices are forgotten; IsPlaying answers false for an unknown voice all the same.
    std::erase_if(playing_, [this](const Playing& p) { return p.endsAt >= 0.0 && now_ >= p.endsAt; });
}

void NullAudioBackend::SetVolume(Voice, float) {}

bool NullAudioBackend::IsPlaying(Voice voice) const
{
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Playing& p)
                       { return p.voice == voice && (p.endsAt < 0.0 || now_ < p.endsAt); });
}

} // namespace engine
