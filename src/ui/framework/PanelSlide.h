#pragma once

#include "engine/Vector2.h"

namespace engine
{
class RectTransform;
}

// The slide of a screen in from the right edge and out to it. Each frame the progress grows by an
// advance that itself grows by dt (in) or 2·dt (out), so the panel speeds up: after n frames the
// progress is dt·n(n+1)/2 in and dt·n(n+1) out. The owner steps it in its late pass and hides the
// screen when a slide out ends.
class PanelSlide
{
public:
    // The open position is where the rectangle stands now; the closed one is its width to the
    // right, measured when a slide starts.
    void Bind(engine::RectTransform& rect);
    // Restarts the slide in (true) or out from its start (advance and progress 0), placing the
    // panel there.
    void Start(bool in);
    // One frame of the slide; true on the frame a slide out ends.
    bool Step(float dt);
    bool Running() const { return _openElapsed < 1.0f; }
    bool IsOpening() const { return _isOpen; }

private:
    engine::RectTransform* _rectTransform = nullptr;
    float _openElapsed = 1.0f;
    bool _isOpen = false;
    float _accelerationAmount = 0.0f;
    // The open position, then the closed one.
    engine::Vector2 _deltaAnchoredPosition[2];
};
