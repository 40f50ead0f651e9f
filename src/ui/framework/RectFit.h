#pragma once

namespace engine
{
class RectTransform;
}

// Keeps a floating box (a tooltip placed at the widget it explains) on screen: its parent fills
// the safe area, so a box inside the parent's rectangle is inside the safe area.
class RectFit
{
public:
    // Canvas units kept between a floating box and the safe area's edges.
    static constexpr float kScreenMargin = 20.0f;

    // Moves `box` (unrotated, unscaled) the least that puts it `margin` inside its parent's
    // rectangle on each side; a box larger than that is centred on it.
    static void KeepInside(engine::RectTransform& box, float margin);
};
