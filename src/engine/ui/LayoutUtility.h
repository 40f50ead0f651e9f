#pragma once

#include "engine/RectTransform.h"

namespace engine::ui
{

// The layout sizes of a node from the layout elements on it: per property the element of the
// highest priority with an opinion wins (ties: the larger value); no opinion gives 0.
class LayoutUtility
{
public:
    using Axis = RectTransform::Axis;

    static float GetMinSize(const RectTransform& rect, Axis axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);
    static bool IgnoresLayout(const RectTransform& rect);
};

} // namespace engine::ui
