/*
 * Keeps a current speed, seeded from InitSpeed on each enable, and turns the object by speed times
 * frame delta. TurnZ and FrameDelta are static, so another rotator can share them without
 * inheriting.
 */
#include "ui/framework/TransformRotator.h"

#include "core/TimeManager.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

void TransformRotator::TurnZ(engine::Transform& transform, float degrees, bool toMinus)
{
    transform.SetLocalRotation(transform.localRotation() *
                               engine::Quaternion::AngleAxis(toMinus ? -degrees : degrees, {0, 0, 1}));
}

float TransformRotator::FrameDelta(bool gameTime)
{
    return gameTime ? TimeManager::DeltaTime() : engine::Time::deltaTime();
}

void TransformRotator::OnEnable()
{
    _currentSpeed = InitSpeed;
}

void TransformRotator::Update()
{
    const float dt = FrameDelta(UsePreferenceDeltaTime);
    // The speed step is close to per frame: RotateSpeed 2 with dt 0.02 adds 2.04. A negative
    // RotateSpeed winds down to -kMaxSpeed.
    _currentSpeed = std::clamp(_currentSpeed + RotateSpeed * (dt + 1.0f), -kMaxSpeed, kMaxSpeed);
    TurnZ(transform(), _currentSpeed * dt, RotateZToMinus);
}
