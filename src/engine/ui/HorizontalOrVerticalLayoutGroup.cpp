/*
 * Lines children up along one axis and fits them one by one across the other. CalcAlongAxis adds
 * up the children's minimum, preferred and flexible sizes, and SetChildrenAlongAxis reads those
 * totals back to share out the real size, so an axis must be calculated before it is set. Both
 * take the numbers per child from ChildSizes, which keeps the totals and the shares in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine::ui
{

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s)
{
    spacing_ = s;
    MarkChanged();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on)
{
    // Index 0 is the width and 1 the height, the same numbers the axis parameters use.
    forceExpand_[0] = on;
    MarkChanged();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on)
{
    forceExpand_[1] = on;
    MarkChanged();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on)
{
    control_[0] = on;
    MarkChanged();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on)
{
    control_[1] = on;
    MarkChanged();
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis, float& min,
                                                 float& preferred, float& flexible) const
{
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred, so it is never squeezed.
    if (!control_[axis])
    {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, a);
        preferred = LayoutUtility::GetPreferredSize(child, a);
        flexible = LayoutUtility::GetFlexibleSize(child, a);
    }
    // Gives the child at least one share of spare room, even when it is not controlled: its slot
    // then grows while the child keeps its size.
    if (forceExpand_[axis])
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis)
{
    const RectOffset p = padding();
    const float combinedPadding = axis == 0 ? p.horizontal() : p.vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when this pass runs across the line: the width of a vertical group or the height of a
    // horizontal one.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    for (const RectTransform* child : rectChildren_)
    {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis)
        {
            // Across the line the largest child decides; along it, below, the sizes add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !rectChildren_.empty())
    {
        // Each child added a gap and the last needs none: 50 and 70 with spacing 10 give 140 - 10
        // = 130. An empty group added none, so it keeps its bare padding.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may prefer less than its minimum; the totals must not, or the blend between them
    // would run backwards.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis)
{
    const RectOffset p = padding();
    const float size = SizeOf(rectTransform(), axis);
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const float innerSize = size - (axis == 0 ? p.horizontal() : p.vertical());
    if (alongOtherAxis)
    {
        for (RectTransform* child : rectChildren_)
        {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // The child gets the inner size, but no less than its minimum and, unless flexible, no
            // more than it prefers: with 180 inside and 100 preferred it gets 100, or 180 when
            // flexible.
            const float required = std::clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (control_[axis])
                SetChildAlongAxis(*child, axis, start, required);
            else
            {
                const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its own size and is aligned inside its slot: 100 in a slot of
                // 180 at alignment 0.5 moves in by 40.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? p.left : p.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0)
    {
        // With nobody to take the surplus, the whole row moves by the alignment; padding is taken
        // off because the total includes it. Otherwise each flexible unit gets an equal part: a
        // surplus of 90 over flexible 1 and 2 gives 30 and 60.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis,
                                 GetTotalPreferredSize(axis) - (axis == 0 ? p.horizontal() : p.vertical()));
        else
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the children get from minimum to preferred: size 150 between totals of 100 and 200
    // gives 0.5. Below the minimum it stays 0 and the children run past the end. Equal totals are
    // left out to avoid dividing by zero.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : rectChildren_)
    {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control_[axis])
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
        {
            const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Moves on by the slot, not the child's own size, so an uncontrolled child does not shift
        // those after it.
        pos += childSize + spacing_;
    }
}

} // namespace engine::ui
