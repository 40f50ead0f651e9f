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

SkeletonAnimation::Track* SkeletonAnimation::FindTrack(int number)
{
    for (Track& t : tracks_)
        if (t.number == number)
            return &t;
    return nullptr;
}

const SkeletonAnimation::Track* SkeletonAnimation::FindTrack(int number) const
{
    return const_cast<SkeletonAnimation*>(this)->FindTrack(number);
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop)
{
    const float* length = animations.Find(name);
    if (!length)
    {
        Log::Warning("skeleton '{}' has no animation '{}'", gameObject().name(), name);
        return nullptr;
    }
    return &Start(track, name, *length, loop);
}

SkeletonAnimation::TrackEntry& SkeletonAnimation::Start(int track, std::string_view name, float duration,
                                                        bool loop)
{
    Track* slot = FindTrack(track);
    if (!slot)
    {
        auto at =
            std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.number > track; });
        slot = &*tracks_.insert(at, Track{track, nullptr});
    }
    ++starts_;
    std::shared_ptr<TrackEntry>& entry = slot->entry;
    if (entry && entry.use_count() == 1)
    {
        // Nobody else holds the entry it replaces (no completion of it is running): start over in
        // the same storage, as the figures switch animations many times a second.
        entry->Complete.Clear();
    }
    else if (spare_)
    {
        entry = std::move(spare_); // handlers cleared when its track was
    }
    else
    {
        entry = std::make_shared<TrackEntry>();
    }
    entry->time = 0.0f;
    entry->animation = name;
    entry->loop = loop;
    entry->duration = duration;
    return *entry;
}

SkeletonAnimation::TrackEntry* SkeletonAnimation::GetCurrent(int track) const
{
    const Track* t = FindTrack(track);
    return t ? t->entry.get() : nullptr;
}

void SkeletonAnimation::ClearTrack(int track)
{
    Track* t = FindTrack(track);
    if (!t)
        return;
    ++starts_;
    std::shared_ptr<TrackEntry> entry = std::move(t->entry);
    tracks_.erase(tracks_.begin() + (t - tracks_.data()));
    // Effects clear their track and start it again each time they show: keep the entry for that.
    if (entry.use_count() == 1)
    {
        entry->Complete.Clear();
        spare_ = std::move(entry);
    }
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

bool SkeletonAnimation::PlayFirstOf(std::initializer_list<Act> acts, bool loop)
{
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Act::Count)> kNames{
        "die", "death", "hit", "attack", "skill", "move", "idle"};
    if (actsVersion_ != animations.version())
    {
        for (std::size_t i = 0; i < kNames.size(); ++i)
        {
            const float* length = animations.Find(kNames[i]);
            actLengths_[i] = length ? std::optional<float>(*length) : std::nullopt;
        }
        actsVersion_ = animations.version();
    }
    for (const Act act : acts)
    {
        const auto i = static_cast<std::size_t>(act);
        if (!actLengths_[i])
            continue;
        const TrackEntry* current = GetCurrent(0);
        if (!current || current->animation != kNames[i] || current->loop != loop || !loop)
            Start(0, kNames[i], *actLengths_[i], loop);
        return true;
    }
    return false;
}

void SkeletonAnimation::FollowAnimator(const Animator& animator)
{
    // The animator's parameters as the actors write them: the state (the state bit shifted down
    // once) and one trigger per kind of act.
    static constexpr int kState = Animator::StringToHash("State");
    static constexpr int kDie = Animator::StringToHash("Die");
    static constexpr int kHit = Animator::StringToHash("HitTrigger");
    static constexpr int kAttacks[] = {
        Animator::StringToHash("AttackTrigger"),       Animator::StringToHash("RangeAttackTrigger"),
        Animator::StringToHash("RangeAttackTrigger2"), Animator::StringToHash("RangeAttackTrigger3"),
        Animator::StringToHash("RangeAttackTrigger4"),
    };
    constexpr int kDeathState = 4, kMoveState = 1, kTagState = 8, kChargeState = 32;

    // Most frames change nothing the choice reads: the state's loop goes on, a one-shot plays
    // on, a dead figure lies still.
    if (settled_ && animator.writeStamp() == settledWrites_ && starts_ == settledStarts_ &&
        animations.version() == actsVersion_)
    {
        if (!settledWhilePlaying_)
            return;
        const TrackEntry* playing = GetCurrent(0);
        if (playing && playing->time < playing->duration)
            return;
    }
    // What this step chose stands until one of those changes (or, for a one-shot, it ends).
    auto settle = [&](bool whilePlaying)
    {
        settled_ = true;
        settledWhilePlaying_ = whilePlaying;
        settledWrites_ = animator.writeStamp();
        settledStarts_ = starts_;
    };
    settled_ = false;

    bool died = false, hit = false, attacked = false;
    // Most frames set no trigger: then the counts read last time still stand.
    if (!following_ || animator.triggerStamp() != seenTriggerStamp_)
    {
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
        for (std::size_t i = 2; i < counts.size(); ++i)
            attacked = attacked || fresh(i);
        died = fresh(0);
        hit = fresh(1);
        seenTriggers_ = counts;
        seenTriggerStamp_ = animator.triggerStamp();
    }

    const int state = animator.GetInteger(kState);
    if (died || (state == kDeathState && !dead_))
    {
        dead_ = true;
        stateAtDeath_ = state;
        sawDeathState_ = state == kDeathState;
        PlayFirstOf({Act::Die, Act::Death}, false);
        settle(false);
        return;
    }
    if (dead_)
    {
        // A pooled actor back for a new life: its state left death, or moved on from where it died.
        sawDeathState_ = sawDeathState_ || state == kDeathState;
        if (state == kDeathState || (!sawDeathState_ && state == stateAtDeath_))
        {
            settle(false);
            return;
        }
        dead_ = false;
    }
    if ((hit && PlayFirstOf({Act::Hit}, false)) || (attacked && PlayFirstOf({Act::Attack}, false)))
    {
        settle(true);
        return;
    }
    const TrackEntry* current = GetCurrent(0);
    if (current && !current->loop && current->time < current->duration)
    {
        settle(true); // a one-shot plays to its end
        return;
    }
    if (state != kChargeState || !PlayFirstOf({Act::Skill}, true))
        if ((state != kMoveState && state != kTagState) || !PlayFirstOf({Act::Move}, true))
            PlayFirstOf({Act::Idle}, true);
    settle(false);
}

void SkeletonAnimation::Advance(float delta)
{
    // Only a completion with handlers runs code that may change the tracks or end the skeleton;
    // without one, time just moves on.
    if (std::none_of(tracks_.begin(), tracks_.end(),
                     [](const Track& t) { return t.entry->Complete.Count() > 0; }))
    {
        for (const Track& t : tracks_)
            if (t.entry->duration > 0.0f)
                t.entry->time += delta;
        return;
    }
    AdvanceRaising(delta);
}

void SkeletonAnimation::AdvanceRaising(float delta)
{
    // A completion handler may start another animation on its track: walk the track numbers.
    std::vector<int> numbers = std::move(trackNumbers_); // a nested Advance starts empty
    numbers.clear();
    for (const Track& t : tracks_)
        numbers.push_back(t.number);
    Ref<SkeletonAnimation> self = this;
    for (int n : numbers)
    {
        const Track* track = FindTrack(n);
        if (!track)
            continue;
        TrackEntry& current = *track->entry;
        if (current.duration <= 0.0f)
            continue;
        const float before = current.time;
        current.time += delta;
        if (current.Complete.Count() == 0)
            continue;
        std::shared_ptr<TrackEntry> entry = track->entry; // kept alive through its own event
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
