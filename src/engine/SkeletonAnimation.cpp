#include "engine/SkeletonAnimation.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine
{

bool SkeletonAnimation::SetSkin(const std::string& name)
{
    if (std::find(skins.begin(), skins.end(), name) == skins.end())
    {
        Log::Warning("skeleton '{}' has no skin '{}'", gameObject().name(), name);
        return false;
    }
    skin_ = name;
    return true;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop)
{
    auto found = animations.find(name);
    if (found == animations.end())
    {
        Log::Warning("skeleton '{}' has no animation '{}'", gameObject().name(), name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = name;
    entry->loop = loop;
    entry->duration = found->second;
    TrackEntry* raw = entry.get();
    tracks_[track] = std::move(entry);
    return raw;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const
{
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.get();
}

void SkeletonAnimation::ClearTrack(int track)
{
    tracks_.erase(track);
}

void SkeletonAnimation::Update()
{
    Advance(Time::deltaTime() * timeScale);
}

void SkeletonAnimation::Advance(float delta)
{
    // A completion handler may start another animation on its track: walk the track numbers.
    std::vector<int> numbers;
    for (const auto& [n, _] : tracks_)
        numbers.push_back(n);
    Ref<SkeletonAnimation> self = this;
    for (int n : numbers)
    {
        auto it = tracks_.find(n);
        if (it == tracks_.end())
            continue;
        std::shared_ptr<TrackEntry> entry = it->second; // kept alive through its own event
        if (entry->duration <= 0.0f)
            continue;
        const float before = entry->time;
        entry->time += delta;
        if (entry->loop)
        {
            const auto loops =
                static_cast<int>(entry->time / entry->duration) - static_cast<int>(before / entry->duration);
            for (int i = 0; i < loops && self && GetCurrent(n) == entry.get(); ++i)
                entry->Complete.Raise(*entry);
        }
        else if (before < entry->duration && entry->time >= entry->duration)
        {
            entry->Complete.Raise(*entry);
        }
        if (!self)
            return;
    }
}

} // namespace engine
