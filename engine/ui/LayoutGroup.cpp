/*
 * Supplies what concrete layouts share: the list of enabled groups, the choice of children to
 * place, the sizes a rectangle asks for, and the arithmetic of padding and alignment. Groups enter
 * and leave the list through OnEnabled and OnDisabled, and All hands the active ones to the layout
 * pass. A derived SetLayout typically collects rectChildren, finds a position with StartOffset and
 * writes it with SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/core/Statics.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<LayoutGroup*> groups;
// The constant exists so that the registration runs during static initialisation; it follows the
// list because it takes the list's address.
[[maybe_unused]] const bool registered = Statics::Register(&groups, [] { groups.clear(); });

}  // namespace

LayoutSizes LayoutSizes::Of(const RectTransform& rect, int axis) {
    LayoutSizes sizes;
    // A nested group may call this again for its own children, so sizes can be gathered down the
    // tree.
    if (const auto* group = rect.sceneObject()->GetComponent<LayoutGroup>(); group && group->enabled())
        sizes = group->CalculateSizes(axis);
    if (const auto* e = rect.sceneObject()->GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // Each value set on the element replaces the group's one separately. Zero counts as set; a
        // negative value leaves the group's figure in place.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // An element that sets only a minimum of 50 over a preferred 30 would otherwise prefer less
    // than it needs.
    sizes.preferred = math::Max(sizes.preferred, sizes.min);
    return sizes;
}

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        // An object waiting for destruction is still among the children, and would hold a gap if
        // it were counted.
        if (!rt || !rt->sceneObject()->activeSelf() || rt->sceneObject()->IsDestroyRequested()) continue;
        const auto* e = rt->sceneObject()->GetComponent<LayoutElement>();
        if (e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

std::vector<LayoutGroup*> LayoutGroup::All() {
    // The result is a copy, so a group enabled or disabled while a caller loops over it does not
    // upset the loop.
    std::vector<LayoutGroup*> out;
    for (LayoutGroup* g : groups)
        if (g->sceneObject()->activeInHierarchy()) out.push_back(g);
    return out;
}

void LayoutGroup::OnEnabled() {
    if (std::find(groups.begin(), groups.end(), this) == groups.end()) groups.push_back(this);
}

void LayoutGroup::OnDisabled() {
    std::erase(groups, this);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor being numbered in rows of three, left to right and top to bottom. Value
    // 5 gives 2 * 0.5 = 1 across and 1 * 0.5 = 0.5 down.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // With a width of 300, padding of 10 on both sides and 100 required, 180 is spare, so centring
    // starts at 10 + 90 = 100. When the content is too large the surplus is negative, and centred
    // or far alignment moves the start back past the padding.
    const float surplus = available - (requiredSpaceWithoutPadding + pad);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

}  // namespace engine
