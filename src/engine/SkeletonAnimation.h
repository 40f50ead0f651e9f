#pragma once

#include "engine/AnimationSet.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Animator;

// Stand-in for a 2D skeletal animation: skins by name, named animations with their lengths (from
// the object template), tracks that play them once or looped, completion events and a time scale.
// Time advances in Update by the scaled frame delta times timeScale; callers that follow game time
// set timeScale themselves.
class SkeletonAnimation : public Behaviour
{
public:
    DrawRole drawRole() const override { return DrawRole::Skeleton; }
    struct TrackEntry
    {
        std::string animation;
        bool loop = false;
        float duration = 0.0f;
        float time = 0.0f;
        // Raised each time the animation reaches its end (every loop for a looped one).
        Event<TrackEntry&> Complete;
    };

    float timeScale = 1.0f;
    // Animation lengths in seconds, by name; templates fill them.
    AnimationSet animations;
    std::vector<std::string> skins{"default"};
    // The folder of the figure's sprite parts ("Sprite/Figure/Hero_Pip": body.png, and body_<skin>.png
    // where a skin swaps the body); empty for a skeleton that is not drawn as a figure. A figure
    // follows an Animator beside it: its state and triggers pick the animation of track 0.
    std::string figure;
    // The tint a skin lays over the figure's parts.
    std::map<std::string, Color> skinTints;

    const std::string& skin() const { return skin_; }
    // False (and the skin kept) when the skeleton has no skin of that name.
    bool SetSkin(const std::string& name);
    void SetSlotsToSetupPose() { ++setupPoses_; }
    int setupPoseCount() const { return setupPoses_; }

    // Starts an animation on a track, replacing what played there; nullptr for an unknown name.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    // Advances every track; Update calls it with the frame's scaled delta.
    void Advance(float delta);

protected:
    void Update() override;

private:
    // Track 0 from the animator: a new die, hit or attack trigger plays that animation once; then
    // the state's loop (idle, move, skill while charging) takes over again.
    void FollowAnimator(const Animator& animator);
    // The animations a figure plays of itself, resolved once per version of `animations`.
    enum class Act
    {
        Die,
        Death,
        Hit,
        Attack,
        Skill,
        Move,
        Idle,
        Count
    };
    bool PlayFirstOf(std::initializer_list<Act> acts, bool loop);
    void AdvanceRaising(float delta); // Advance where a track has completion handlers
    TrackEntry& Start(int track, std::string_view name, float duration, bool loop);
    struct Track
    {
        int number = 0;
        std::shared_ptr<TrackEntry> entry; // shared: a completion may replace its own entry
    };
    Track* FindTrack(int number);
    const Track* FindTrack(int number) const;

    std::string skin_ = "default";
    std::array<int, 7> seenTriggers_{};  // die, hit, then the attack triggers
    std::uint64_t seenTriggerStamp_ = 0; // the animator's trigger stamp when they were read
    std::uint64_t actsVersion_ = 0;      // the version of `animations` actLengths_ was read from
    std::array<std::optional<float>, static_cast<std::size_t>(Act::Count)> actLengths_{};
    bool following_ = false;
    // What the follow chose stands while the animator's parameters, the tracks and the
    // animations stay as they were then (and, while a one-shot plays, until it ends).
    bool settled_ = false;
    bool settledWhilePlaying_ = false;
    std::uint64_t settledWrites_ = 0; // the animator's write stamp when it settled
    std::uint64_t settledStarts_ = 0; // starts_ when it settled
    std::uint64_t starts_ = 0;        // counts the animations started and the tracks cleared
    bool dead_ = false;
    bool sawDeathState_ = false;
    int stateAtDeath_ = 0;
    int setupPoses_ = 0;
    std::vector<Track> tracks_;         // by track number; a skeleton plays on one or two
    std::shared_ptr<TrackEntry> spare_; // a cleared track's entry, for the next one started
    std::vector<int> trackNumbers_;     // Advance's walk, kept to reuse its storage
    Ref<Animator> animator_;            // the animator beside the figure, once found
};

} // namespace engine
