#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SkeletonAnimation.h"

#include <string>

// An effect drawn by a skeletal animation: it plays its animation once from the start on every
// spawn (a looped one keeps looping), twice as fast in double speed, drawn in order of its height.
class SpineEffect : public BaseEffect
{
public:
    BaseEffect& Initialize(int index) override;
    void Enable(std::uint32_t worldID, engine::Vector3 position, float durationTime) override;

    void SetAnimationName(std::string name) { _animationName = std::move(name); }
    const std::string& AnimationName() const { return _animationName; }
    // The drawing order; setting adds the value to it.
    int OrderCoefficient() const;
    void SetOrderCoefficient(int value);

    engine::SkeletonAnimation* Skeleton() const { return _skeletonAnimation.Get(); }

    // The skeleton's starting animation and whether it loops, as the template sets them.
    std::string StartingAnimation;
    bool Loop = false;

private:
    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::Renderer> _renderer;
    std::string _animationName;
    float _defaultTimeScale = 1.0f;
};
