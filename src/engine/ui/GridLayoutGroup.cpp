/*
 * Places children in a grid of equal cells. The steps build on one another: the horizontal input
 * runs the base class's step before it counts rectChildren_, and the vertical input needs the
 * final width when the column count is free, as it asks FitCount how many columns fit.
 * SetLayoutHorizontal only sizes the children; SetLayoutVertical places them on both axes, because
 * the cell a child falls in can depend on both the width and the height.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui
{

void GridLayoutGroup::SetCellSize(Vector2 size)
{
    cellSize_ = size;
    MarkChanged();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing)
{
    spacing_ = spacing;
    MarkChanged();
}

void GridLayoutGroup::SetStartCorner(Corner c)
{
    startCorner_ = c;
    MarkChanged();
}

void GridLayoutGroup::SetStartAxis(StartAxis a)
{
    startAxis_ = a;
    MarkChanged();
}

void GridLayoutGroup::SetConstraint(Constraint c)
{
    constraint_ = c;
    MarkChanged();
}

void GridLayoutGroup::SetConstraintCount(int n)
{
    // The count is used as a divisor, so it must not fall below 1.
    constraintCount_ = std::max(1, n);
    MarkChanged();
}

int GridLayoutGroup::FitCount(int axis) const
{
    const float cell = axis == 0 ? cellSize_.x + spacing_.x : cellSize_.y + spacing_.y;
    if (cell <= 0.0f)
        return INT_MAX;
    const float size = SizeOf(rectTransform(), axis);
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    const float gap = axis == 0 ? spacing_.x : spacing_.y;
    // The last cell needs no gap after it, so one gap is added to the space: width 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down
    // to 2, and at least one cell is reported however small the group is.
    return std::max(1, static_cast<int>(std::floor((size - pad + gap + 0.001f) / cell)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(rectChildren_.size());
    // A free grid can shrink to one column but prefers a roughly square shape: 7 children ask for
    // 3 columns. With fixed rows the division rounds up, so 7 children in 2 rows need 4.
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount)
        minColumns = preferredColumns = constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
        minColumns = preferredColumns = (n + constraintCount_ - 1) / constraintCount_;
    else
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    const float pad = padding().horizontal();
    // Each column brings a gap and the last one is taken off again: 3 columns of 100 with gaps of
    // 10 ask for 320 plus padding.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int n = static_cast<int>(rectChildren_.size());
    int minRows = 1;
    if (constraint_ == Constraint::FixedColumnCount)
        minRows = (n + constraintCount_ - 1) / constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
        minRows = constraintCount_;
    else
        minRows = (n + FitCount(0) - 1) / FitCount(0);
    // Minimum and preferred height are the same, as the row count follows from the child count and
    // the columns.
    const float h =
        padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    for (RectTransform* child : rectChildren_)
    {
        // With both anchors on one point, the size delta is the child's whole size.
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    const int n = static_cast<int>(rectChildren_.size());
    if (n == 0)
        return;
    int countX = 1, countY = 1;
    if (constraint_ == Constraint::FixedColumnCount)
    {
        countX = constraintCount_;
        if (n > countX)
            countY = (n + countX - 1) / countX;
    }
    else if (constraint_ == Constraint::FixedRowCount)
    {
        countY = constraintCount_;
        if (n > countY)
            countX = (n + countY - 1) / countY;
    }
    else
    {
        countX = FitCount(0);
        countY = FitCount(1);
    }
    // Reads the corner from the enum's order: odd values are on the right, values from 2 up are at
    // the bottom, so LowerRight (3) gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == StartAxis::Horizontal)
    {
        perMainAxis = countX;
        // Counts only the cells in use, so that alignment moves the visible block: 4 children with
        // room for 6 columns give 4 by 1.
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, (n + perMainAxis - 1) / perMainAxis);
    }
    else
    {
        perMainAxis = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, (n + perMainAxis - 1) / perMainAxis);
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i)
    {
        // With 3 per row, child 5 goes to column 2 of row 1; a vertical start axis swaps the two.
        int x = startAxis_ == StartAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == StartAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors within the used cells: of 3 columns, column 0 becomes 2. A part-filled last line
        // thus still begins at the start corner's side.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

} // namespace engine::ui
