/*
 * Gathers the children a layout group places and gives derived groups the arithmetic for placing
 * them. The horizontal input step collects the children, derived code stores its totals per axis,
 * and the size getters hand those totals to the parent's layout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui
{

void LayoutGroup::SetPadding(RectOffset padding)
{
    padding_ = padding;
    SetLayoutDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    childAlignment_ = alignment;
    SetLayoutDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Filled afresh on each horizontal input, the first of the rebuild's four passes, so the later
    // passes use the children found here.
    rectChildren_.clear();
    const Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
    {
        RectTransform* child = t.GetChild(i).AsRectTransform();
        if (child && child->gameObject().activeInHierarchy() && !LayoutUtility::IgnoresLayout(*child))
            rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis)
{
    // Axis 0 is width and 1 is height; the getters depend on this order.
    total_[axis][0] = min;
    total_[axis][1] = preferred;
    total_[axis][2] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    const auto a = static_cast<int>(childAlignment_);
    // Reads the anchor as a 3 by 3 grid, row by row: value 5 gives column 2, so 1.0 across, and
    // row 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::SizeOf(const RectTransform& rect, int axis)
{
    const Rect r = rect.rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    // With a width of 200, content of 100 and padding of 10 on each side, 80 is left over, and
    // centred content starts at 10 + 40 = 50. Content that is too large makes this negative, so
    // when centred it sticks out on both sides.
    const float surplus = SizeOf(rectTransform(), axis) - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size)
{
    if (size < 0.0f)
        size = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

} // namespace engine::ui
