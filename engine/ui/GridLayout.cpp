/*
 * Places children in equal cells, row by row or column by column. FittingCount tells how many
 * cells a side holds, CalculateSizes reports the space wanted for the child count, and SetLayout
 * turns each child's index into a column and row and positions it. A fixed column or row count
 * sets one side and derives the other by rounding up; a flexible grid is laid out by its current
 * size.
 */
#include "engine/ui/GridLayout.h"

#include <cmath>

#include "engine/core/Scalar.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

}  // namespace

int GridLayout::FittingCount(int axis) const {
    const RectTransform* rt = rectTransform();
    const float size = rt ? rt->rect().size()[axis] : 0.0f;
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0.0f) return 1;
    // The last cell has no spacing after it, so one is added back: width 320, no padding, cells of
    // 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps a rounding error from losing
    // a cell at an exact fit.
    return math::Max(1, math::FloorToInt((size - pad + spacing[axis] + 0.001f) / step));
}

LayoutSizes GridLayout::CalculateSizes(int axis) const {
    const int n = static_cast<int>(rectChildren().size());
    const int count = math::Max(1, constraintCount);
    int cells = 0;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount)
            cells = count;
        else if (constraint == Constraint::FixedRowCount)
            cells = CeilDiv(n, count);
        else
            cells = math::CeilToInt(std::sqrt(static_cast<float>(n)));
    } else {
        if (constraint == Constraint::FixedColumnCount)
            cells = CeilDiv(n, count);
        else if (constraint == Constraint::FixedRowCount)
            cells = count;
        else
            cells = CeilDiv(n, FittingCount(0));
    }
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    LayoutSizes sizes;
    sizes.preferred = pad + (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis];
    // A flexible grid can shrink to one column, so its minimum width is a single cell plus
    // padding.
    sizes.min = axis == 0 && constraint == Constraint::Flexible ? pad + cellSize.x : sizes.preferred;
    sizes.preferred = math::Max(sizes.preferred, sizes.min);
    return sizes;
}

void GridLayout::SetLayout() {
    const auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int count = math::Max(1, constraintCount);
    int countX = 0;
    int countY = 0;
    if (constraint == Constraint::FixedColumnCount) {
        countX = count;
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = count;
        countX = CeilDiv(n, countY);
    } else {
        countX = FittingCount(0);
        countY = FittingCount(1);
    }
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = countX;
        // Limits the block to the cells in use: 2 children with room for 5 columns make a block 2
        // wide, and StartOffset gets that width rather than the width of 5.
        actualX = math::Clamp(countX, 1, n);
        actualY = math::Clamp(countY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = countY;
        actualY = math::Clamp(countY, 1, n);
        actualX = math::Clamp(countX, 1, CeilDiv(n, perMainAxis));
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    const Vector2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the block: in a block 3 wide, column 0 becomes 3 - 1 - 0 = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
