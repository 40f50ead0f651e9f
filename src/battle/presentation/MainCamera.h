#pragma once

#include "battle/presentation/BaseCamera.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

class Actor;

// The world camera: on each fixed step it eases towards the followed actor, at a rate that grows
// with the hero's move speed, and applies the shake.
class MainCamera : public BaseCamera
{
public:
    // Follows the actor, following on, and jumps to it at once.
    void SetActor(Actor* actor);
    // Changes the followed actor only (the hero tagged out for another one).
    void SetTagActor(Actor* actor);
    Actor* FollowTarget() const;

    bool IsFollowTargetPosition() const { return _isFollowTargetPosition; }
    void SetIsFollowTargetPosition(bool follow) { _isFollowTargetPosition = follow; }
    // The eased followed position.
    engine::Vector3 TargetPosition() const { return _targetPosition; }

protected:
    void FixedUpdate() override;

private:
    // Where the camera stands for a followed position.
    engine::Vector3 ViewPosition(engine::Vector3 followed) const;

    engine::Ref<Actor> _followTarget;
    bool _isFollowTargetPosition = false;
    engine::Vector3 _targetPosition;
    float _lerpCoefficient = 0.05f;
    float _currentLerpAmount = 0.0f;
};
