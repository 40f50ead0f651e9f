#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

// Children in a row or a column with spacing; sizes along the row come from their layout sizes
// (min, then preferred, then shared flexible space) when the group controls them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on);
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    friend class UIComponents;
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                    float& flexible) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
};

} // namespace engine::ui
