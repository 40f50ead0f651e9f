/*
 * Runs a scale pop as a half sine over _duration, with a negative _elapsed meaning idle.
 */
#include "ui/framework/UIAnimator.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

void UIAnimator::Play(std::string_view state)
{
    if (state != _state)
        return;
    _elapsed = 0.0f;
    ++_plays;
}

void UIAnimator::Update()
{
    if (_elapsed < 0.0f)
        return;
    _elapsed += engine::Time::unscaledDeltaTime();
    float scale = 1.0f;
    // At 0.175 of 0.35 seconds the sine is 1, so the scale is the peak 1.3; the finishing frame
    // writes exactly 1 and goes idle.
    if (_duration > 0.0f && _elapsed < _duration)
        scale = 1.0f + (_peakScale - 1.0f) * std::sin(std::numbers::pi_v<float> * _elapsed / _duration);
    else
        _elapsed = -1.0f;
    transform().SetLocalScale({scale, scale, 1.0f});
}

void UIAnimator::OnDisable()
{
    // A hidden dot comes back at its rest size.
    _elapsed = -1.0f;
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}
