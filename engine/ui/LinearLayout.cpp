/*
 * Lays children out in a line for both rows and columns, with vertical_ telling which axis is the
 * line. ChildSizes gives one child's demands, CalculateSizes combines them into the group's own,
 * and SetChildrenAlongAxis divides the real size using both. Along the line the children share the
 * space; across it each is fitted on its own.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/core/Scalar.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutSizes LinearLayout::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutSizes::Of(child, axis);
    } else {
        // An uncontrolled child has one fixed size, so its minimum and preferred size are equal.
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
    }
    // Forced expansion gives a share of at least 1, while a larger flexible size is kept.
    if (expand) sizes.flexible = math::Max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes LinearLayout::CalculateSizes(int axis) const {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    LayoutSizes total{pad, pad, 0.0f};
    // True for a row's height and a column's width.
    const bool across = vertical_ != (axis == 1);
    const auto children = rectChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            // Across the line the largest child decides, and padding is added to each candidate
            // since the total already starts with it.
            total.min = math::Max(s.min + pad, total.min);
            total.preferred = math::Max(s.preferred + pad, total.preferred);
            total.flexible = math::Max(s.flexible, total.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added one spacing per child, but there is one gap fewer. Padding of 20 with three
    // children of 50 and spacing 5 gives 20 + 165 - 5 = 180. With no children only the padding
    // remains.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = math::Max(total.min, total.preferred);
    return total;
}

void LinearLayout::SetLayout() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void LinearLayout::SetChildrenAlongAxis(int axis) {
    const RectTransform* own = rectTransform();
    if (!own) return;
    const float size = own->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    auto children = rectChildren();
    // This reverses a local copy, so the order in the hierarchy is untouched.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const bool across = vertical_ != (axis == 1);
    if (across) {
        const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            // With size 100, padding 20, minimum 20 and preferred 50, a child without flexibility
            // gets 50 and a flexible one gets 80. A minimum above the inner space wins, and the
            // child overflows.
            const float required = math::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within the slot: a child of 50 in a slot
                // of 80 moves 15 when centred.
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    const LayoutSizes total = CalculateSizes(axis);
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // With nothing to absorb the surplus, the whole line is aligned as a block. Padding is
            // taken off because StartOffset adds it again.
            pos = StartOffset(axis, total.preferred - static_cast<float>(axis == 0 ? padding.horizontal()
                                                                                   : padding.vertical()));
        } else {
            // A surplus of 120 over a total flexibility of 3 gives 40 for each unit.
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Between the two totals, children shrink by the same fraction: a size of 150 between 100 and
    // 200 gives 0.5. Below the minimum it stays 0 and the line overflows. Equal totals are skipped
    // because they would divide by zero.
    if (total.min != total.preferred)
        minMaxLerp = math::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        const float childSize = math::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        // Advances by the slot and not by the child's own size, so uncontrolled children keep
        // their even shares.
        pos += childSize + spacing;
    }
}

}  // namespace engine
