#pragma once
// LayoutGroup: places the active children of its rectangle (those not ignoring layout) inside its
// padding, aligned by childAlignment. Children are anchored to the top left as they are placed.
// The layout runs once per frame before pointers are routed and before drawing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Painter.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Min, preferred and flexible size of a rectangle along one axis, as layouts read them.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
    static LayoutSizes Of(const RectTransform& rect, int axis);
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children.
    virtual void SetLayout() = 0;
    // The group's own sizes along an axis (0 horizontal, 1 vertical), from its children.
    virtual LayoutSizes CalculateSizes(int axis) const = 0;

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;

    // Every enabled group on an active object.
    static std::vector<LayoutGroup*> All();

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "LayoutGroup"; }

  protected:
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
};

}  // namespace engine
