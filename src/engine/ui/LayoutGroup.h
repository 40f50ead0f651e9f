#pragma once

#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine::ui
{

// Base of the layout groups: places the node's shown children (those not ignoring layout)
// inside its rectangle less the padding, and reports its own sizes from theirs. Showing, hiding,
// adding, removing or reordering a child marks the group for layout (its node tells it).
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController
{
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return total_[0][0]; }
    float preferredWidth() const override { return total_[0][1]; }
    float flexibleWidth() const override { return total_[0][2]; }
    float minHeight() const override { return total_[1][0]; }
    float preferredHeight() const override { return total_[1][1]; }
    float flexibleHeight() const override { return total_[1][2]; }
    bool isGroup() const override { return true; }
    ILayoutElement* AsLayoutElement() final { return this; }
    ILayoutController* AsLayoutController() final { return this; }

protected:
    void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }
    void OnTransformChildrenChanged() override { SetLayoutDirty(); }

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return total_[axis][0]; }
    float GetTotalPreferredSize(int axis) const { return total_[axis][1]; }
    float GetTotalFlexibleSize(int axis) const { return total_[axis][2]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the top or left edge: inset `pos`, `size` long (negative: keep size).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.0f);
    static float SizeOf(const RectTransform& rect, int axis);
    void MarkChanged() { SetLayoutDirty(); }

    std::vector<RectTransform*> rectChildren_;

private:
    friend class UIComponents;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

} // namespace engine::ui
