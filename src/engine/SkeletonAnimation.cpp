#include "engine/SkeletonAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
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
    std::shared_ptr<TrackEntry>& entry = tracks_[track];
    if (entry && entry.use_count() == 1)
    {
        // Nobody else holds the entry it replaces (no completion of it is running): start over in
        // the same storage, as the figures switch animations many times a second.
        entry->Complete.Clear();
        entry->time = 0.0f;
    }
    else
    {
        entry = std::make_shared<TrackEntry>();
    }
    entry->animation = name;
    entry->loop = loop;
    entry->duration = found->second;
    return entry.get();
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
    if (!figure.empty())
    {
        const Animator* animator = animator_.Get();
        if (!animator)
        {
            animator_ = gameObject().GetComponent<Animator>();
            animator = animator_.Get();
        }
        if (animator)
            FollowAnimator(*animator);
    }
    Advance(Time::deltaTime() * timeScale);
}

bool SkeletonAnimation::PlayFirstOf(std::initializer_list<const char*> names, bool loop)
{
    for (const char* name : names)
        if (animations.contains(name))
        {
            const TrackEntry* current = GetCurrent(0);
            if (!current || current->animation != name || current->loop != loop || !loop)
                SetAnimation(0, name, loop);
            return true;
        }
    return false;
}

void SkeletonAnimation::FollowAnimator(const Animator& animator)
{
    // The animator's parameters as the actors write them: the state (the state bit shifted down
    // once) and one trigger per kind of act.
    static const int kState = Animator::StringToHash("State");
    static const int kDie = Animator::StringToHash("Die");
    static const int kHit = Animator::StringToHash("HitTrigger");
    static const int kAttacks[] = {
        Animator::StringToHash("AttackTrigger"),       Animator::StringToHash("RangeAttackTrigger"),
        Animator::StringToHash("RangeAttackTrigger2"), Animator::StringToHash("RangeAttackTrigger3"),
        Animator::StringToHash("RangeAttackTrigger4"),
    };
    constexpr int kDeathState = 4, kMoveState = 1, kTagState = 8, kChargeState = 32;

    std::array<int, 7> counts{animator.TriggerCount(kDie), animator.TriggerCount(kHit)};
    for (std::size_t i = 0; i < std::size(kAttacks); ++i)
        counts[i + 2] = animator.TriggerCount(kAttacks[i]);
    if (!following_)
    {
        // What was triggered before the figure came along is not replayed.
        following_ = true;
        seenTriggers_ = counts;
    }
    auto fresh = [&](std::size_t i) { return counts[i] > seenTriggers_[i]; };
    bool attacked = false;
    for (std::size_t i = 2; i < counts.size(); ++i)
        attacked = attacked || fresh(i);
    const bool died = fresh(0), hit = fresh(1);
    seenTriggers_ = counts;

    const int state = animator.GetInteger(kState);
    if (died || (state == kDeathState && !dead_))
    {
        dead_ = true;
        stateAtDeath_ = state;
        sawDeathState_ = state == kDeathState;
        PlayFirstOf({"die", "death"}, false);
        return;
    }
    if (dead_)
    {
        // A pooled actor back for a new life: its state left death, or moved on from where it died.
        sawDeathState_ = sawDeathState_ || state == kDeathState;
        if (state == kDeathState || (!sawDeathState_ && state == stateAtDeath_))
            return;
        dead_ = false;
    }
    if (hit && PlayFirstOf({"hit"}, false))
        return;
    if (attacked && PlayFirstOf({"attack"}, false))
        return;
    const TrackEntry* current = GetCurrent(0);
    if (current && !current->loop && current->time < current->duration)
        return; // a one-shot plays to its end
    if (state == kChargeState && PlayFirstOf({"skill"}, true))
        return;
    if ((state == kMoveState || state == kTagState) && PlayFirstOf({"move"}, true))
        return;
    PlayFirstOf({"idle"}, true);
}

void SkeletonAnimation::Advance(float delta)
{
    // A completion handler may start another animation on its track: walk the track numbers.
    std::vector<int> numbers = std::move(trackNumbers_); // a nested Advance starts empty
    numbers.clear();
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
    trackNumbers_ = std::move(numbers);
}

} // namespace engine
