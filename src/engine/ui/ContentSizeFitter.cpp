/*
 * Resizes the node, one axis at a time, to its minimum or preferred layout size. Changing a mode
 * only marks the layout dirty; the size changes when Fit runs.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine::ui
{

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    horizontalFit_ = mode;
    SetLayoutDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    verticalFit_ = mode;
    SetLayoutDirty();
}

void ContentSizeFitter::Fit(int axis)
{
    // Axis 0 is horizontal, any other value vertical.
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rt = rectTransform();
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, a) : LayoutUtility::GetPreferredSize(rt, a);
    rt.SetSizeWithCurrentAnchors(a, size);
}

} // namespace engine::ui
