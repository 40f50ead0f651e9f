#pragma once

#include "engine/Vector2.h"

#include <utility>
#include <vector>

namespace engine
{
class RectTransform;
}

// The bookmark tab buttons of a screen that hosts tabs: the open tab's bookmark slides out to the
// left of the shared resting x and grows; the others rest there. Each bookmark has at most one slide,
// which covers the fraction clamp(10 dt, 0, 1) of the remaining distance a frame and ends within a
// hundredth of a pixel of its target (a closer test would never end at ordinary frame rates).
class BookmarkSlides
{
public:
    struct Look
    {
        float slide = 0.0f; // how far left of the resting x an open bookmark stands
        engine::Vector2 focusSize;
        engine::Vector2 restSize;
    };
    static constexpr float kFinishDistance = 0.05f;

    // The resting x, read from one bookmark's anchored x.
    void Bind(const engine::RectTransform& reference, Look look);
    float Pivot() const { return _pivot; }
    // Restarts the bookmark's slide out (focus) or back from where it stands, keeping its y; its size
    // changes at once. Instant places it at its target now.
    void Focus(engine::RectTransform& bookmark, bool isFocus, bool instant = false);
    // One frame of every slide; finished ones are dropped.
    void Step(float dt);
    // Every slide ends at its target now.
    void SnapAll();
    bool IsSliding(const engine::RectTransform& bookmark) const;

private:
    Look _look;
    float _pivot = 0.0f;
    std::vector<std::pair<engine::RectTransform*, engine::Vector2>> _slides;
};
