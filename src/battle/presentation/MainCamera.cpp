#include "battle/presentation/MainCamera.h"

#include "battle/actors/Actor.h"
#include "core/ClientConst.h"
#include "engine/Transform.h"
#include "player/Player.h"

#include <algorithm>
#include <limits>

namespace
{

// The camera stands this far in front of the field.
constexpr engine::Vector3 kCameraDepth{0.0f, 0.0f, -10.0f};

} // namespace

void MainCamera::SetActor(Actor* actor)
{
    _followTarget = actor;
    _isFollowTargetPosition = true;
    if (!actor)
        return;
    transform().SetPosition(ViewPosition(actor->transform().position()));
    // The eased position starts at the camera itself, so the first steps swing past the resting
    // offset and settle back on the actor.
    _targetPosition = transform().position();
}

void MainCamera::SetTagActor(Actor* actor)
{
    _followTarget = actor;
}

Actor* MainCamera::FollowTarget() const
{
    return _followTarget.Get();
}

void MainCamera::FixedUpdate()
{
    const Actor* target = _followTarget.Get();
    if (!target || !_isFollowTargetPosition)
        return;
    const engine::Vector3 followed = target->transform().position();
    _currentLerpAmount = Player::GetMoveSpeed() * _lerpCoefficient;
    const engine::Vector3 difference = followed - _targetPosition;
    if (difference.sqrMagnitude() >= 1e-10f)
    {
        _targetPosition += difference * std::clamp(_currentLerpAmount, 0.0f, 1.0f);
        if ((followed - _targetPosition).sqrMagnitude() <= std::numeric_limits<float>::denorm_min())
            _targetPosition = followed;
    }
    OnUpdateShake();
    transform().SetPosition(ViewPosition(_targetPosition));
}

engine::Vector3 MainCamera::ViewPosition(engine::Vector3 followed) const
{
    return followed + ClientConst::ViewOffset() + kCameraDepth + _shakeCurrentPosition;
}
