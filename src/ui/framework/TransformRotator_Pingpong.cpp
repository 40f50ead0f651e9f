/*
 * Drives a ramp value up by RotateSpeed and down by DecreaseSpeed, folds it through PingPong, adds
 * InitSpeed and turns the object through TransformRotator's static helpers. The ramp and its
 * direction survive a disable.
 */
#include "ui/framework/TransformRotator_Pingpong.h"

#include "ui/framework/TransformRotator.h"

#include <algorithm>
#include <cmath>

float TransformRotator_Pingpong::PingPong(float t, float length)
{
    if (length <= 0.0f)
        return 0.0f;
    // With length 4, t 5 gives r 5 and returns 3; t -1 wraps to r 7 and returns 1.
    const float r = std::clamp(t - std::floor(t / (2.0f * length)) * 2.0f * length, 0.0f, 2.0f * length);
    return length - std::abs(r - length);
}

void TransformRotator_Pingpong::OnEnable()
{
    _currentSpeed = InitSpeed;
}

void TransformRotator_Pingpong::Update()
{
    const float dt = TransformRotator::FrameDelta(UsePreferenceDeltaTime);
    if (_slowlyDecreaseSpeed)
        _lerpSpeed -= DecreaseSpeed * (dt + 1.0f);
    else
        _lerpSpeed += RotateSpeed * (dt + 1.0f);
    if (_lerpSpeed < 1.0f)
        _slowlyDecreaseSpeed = false;
    else if (_lerpSpeed > MaxSpeed)
        _slowlyDecreaseSpeed = true;
    _currentSpeed = PingPong(_lerpSpeed, MaxSpeed) + InitSpeed;
    TransformRotator::TurnZ(transform(), _currentSpeed * dt, RotateZToMinus);
}
