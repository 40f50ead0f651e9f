/*
 * Plays a timed cover or uncover: Play resets the clock and the starting coverage, then Update
 * advances both and fires the callback once at the end.
 */
#include "battle/presentation/ScreenTransitionProcess.h"

#include "engine/Time.h"

#include <algorithm>

float ScreenTransitionProcess::Coverage() const
{
    return _effect ? _cover : 0.0f;
}

void ScreenTransitionProcess::Play(bool down, std::function<void()> onDone)
{
    _down = down;
    _elapsed = 0.0f;
    _isPlaying = true;
    _cover = down ? 0.0f : 1.0f;
    _onDone = std::move(onDone);
}

void ScreenTransitionProcess::Update()
{
    if (!_isPlaying)
        return;
    _elapsed += engine::Time::unscaledDeltaTime();
    // A duration of zero or less finishes on the first update; 0.5 s into 2 s gives 0.25, so
    // uncovering stands at 0.75.
    const float progress = _duration > 0.0f ? std::clamp(_elapsed / _duration, 0.0f, 1.0f) : 1.0f;
    _cover = _down ? progress : 1.0f - progress;
    if (progress < 1.0f)
        return;
    _isPlaying = false;
    // Taken out first: the callback may start the next transition.
    if (std::function<void()> onDone = std::exchange(_onDone, nullptr))
        onDone();
}
