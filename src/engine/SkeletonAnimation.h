#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

// Stand-in for a 2D skeletal animation: skins by name, named animations with their lengths (from
// the object template), tracks that play them once or looped, completion events and a time scale.
// Time advances in Update by the scaled frame delta times timeScale; callers that follow game time
// set timeScale themselves.
class SkeletonAnimation : public Behaviour
{
public:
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
    std::map<std::string, float> animations;
    std::vector<std::string> skins{"default"};

    const std::string& skin() const { return skin_; }
    // False (and the skin kept) when the skeleton has no skin of that name.
    bool SetSkin(const std::string& name);
    void SetSlotsToSetupPose() { ++setupPoses_; }
    int setupPoseCount() const { return setupPoses_; }

    // Starts an animation on a track, replacing what played there; nullptr for an unknown name.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    // Advances every track; Update calls it with the frame's scaled delta.
    void Advance(float delta);

protected:
    void Update() override;

private:
    std::string skin_ = "default";
    int setupPoses_ = 0;
    std::map<int, std::shared_ptr<TrackEntry>> tracks_; // shared: a completion may replace its own entry
};

} // namespace engine
