#pragma once
// Horizontal and vertical layout groups: children in a row or a column with spacing between them.
// With childControl a child takes its layout sizes (growing into spare room by its flexible size);
// without it a child keeps its own size. Force-expand shares spare room out among the children.
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayout : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Places the last child first.
    bool reverseArrangement = false;

    void SetLayout() override;
    LayoutSizes CalculateSizes(int axis) const override;

  protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

  private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
};

class RowLayout : public LinearLayout {
  public:
    RowLayout() : LinearLayout(false) {}
    std::string TypeName() const override { return "HorizontalLayoutGroup"; }
};

class ColumnLayout : public LinearLayout {
  public:
    ColumnLayout() : LinearLayout(true) {}
    std::string TypeName() const override { return "VerticalLayoutGroup"; }
};

}  // namespace engine
