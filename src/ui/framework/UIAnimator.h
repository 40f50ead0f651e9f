#pragma once

#include "engine/Behaviour.h"

#include <string>
#include <string_view>

// A small UI animation stand-in: one named state that pops the object's scale up and back over a
// short time of unscaled time. Play restarts it from the beginning.
class UIAnimator : public engine::Behaviour
{
public:
    // Restarts the state of that name; other names do nothing.
    void Play(std::string_view state);
    bool IsPlaying() const { return _elapsed >= 0.0f; }
    int PlayCount() const { return _plays; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    friend class FrameworkComponents;
    std::string _state = "Ani_AttentionScaling";
    float _duration = 0.35f;
    float _peakScale = 1.3f;
    float _elapsed = -1.0f;
    int _plays = 0;
};
