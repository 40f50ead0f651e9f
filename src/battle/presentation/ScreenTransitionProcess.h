#pragma once

#include "battle/presentation/ScreenTransitionEffect.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <functional>

// Stand-in for the platform's full-screen transition post-process of one camera. It plays the
// assigned effect down (covering the screen) or up (uncovering it) over a duration of engine
// unscaled time, so it runs while the game time is stopped, and then calls back. A new transition
// replaces the one playing, callback included.
class ScreenTransitionProcess : public engine::Behaviour
{
public:
    // The effect drawn by the next transitions (none: nothing is drawn, the screen stays visible).
    void SetEffect(ScreenTransitionEffect* effect) { _effect = effect; }
    ScreenTransitionEffect* Effect() const { return _effect.Get(); }
    void SetDuration(float seconds) { _duration = seconds; }
    float Duration() const { return _duration; }

    void TransitionDown(std::function<void()> onDone) { Play(true, std::move(onDone)); }
    void TransitionUp(std::function<void()> onDone) { Play(false, std::move(onDone)); }

    bool IsPlaying() const { return _isPlaying; }
    // How much of the screen the effect covers now, from 0 to 1; 0 without an effect.
    float Coverage() const;

protected:
    void Update() override;

private:
    void Play(bool down, std::function<void()> onDone);

    engine::Ref<ScreenTransitionEffect> _effect;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _isPlaying = false;
    bool _down = false;
    float _cover = 0.0f;
    std::function<void()> _onDone;
};
