#pragma once
// GridLayout: children in cells of one size, filled row by row (or column by column) from a
// start corner, with as many columns or rows as fit or as constrained.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayout : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    LayoutSizes CalculateSizes(int axis) const override;

    std::string TypeName() const override { return "GridLayoutGroup"; }

  private:
    int FittingCount(int axis) const;
};

}  // namespace engine
