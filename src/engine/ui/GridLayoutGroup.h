/*
 * Declares a layout group that fills equal cells in a chosen order. Its setters store a value and
 * call MarkChanged; the overrides first work out the sizes to ask for and then apply them,
 * horizontal before vertical, since the vertical steps may read the width.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

// Children in cells of one size, filled row by row (or column by column) from a corner, with
// a free, fixed column or fixed row count.
class GridLayoutGroup : public LayoutGroup
{
public:
    // The order is part of the layout sums: value % 2 picks the right side, value / 2 the bottom.
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class StartAxis
    {
        Horizontal,
        Vertical,
    };
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing);
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    StartAxis startAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis a);
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    friend class UIComponents;
    // Cells that fit along an axis (0 across, 1 down) at the current size, at least 1.
    int FitCount(int axis) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    // Columns or rows, depending on the constraint; Flexible ignores it.
    int constraintCount_ = 2;
};

} // namespace engine::ui
