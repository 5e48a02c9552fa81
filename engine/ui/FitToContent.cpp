/*
 * Sizes a rectangle to the minimum or preferred layout size of its content, on each axis that is
 * not unconstrained, and keeps a list of enabled fitters that All() narrows to those on active
 * objects.
 */
#include "engine/ui/FitToContent.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<FitToContent*> fitters;
[[maybe_unused]] const bool registered = Statics::Register(&fitters, [] { fitters.clear(); });

}  // namespace

void FitToContent::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    // Width goes first and the sizes are read afresh for each axis, as a height can depend on the
    // width: a flexible GridLayout counts its rows from the columns that fit.
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        const LayoutSizes sizes = LayoutSizes::Of(*rt, axis);
        const float size = modes[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
        const auto which = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
        if (rt->rect().size()[axis] != size) rt->SetSizeWithCurrentAnchors(which, size);
    }
}

std::vector<FitToContent*> FitToContent::All() {
    std::vector<FitToContent*> out;
    for (FitToContent* f : fitters)
        if (f->sceneObject()->activeInHierarchy()) out.push_back(f);
    return out;
}

void FitToContent::OnEnabled() {
    if (std::find(fitters.begin(), fitters.end(), this) == fitters.end()) fitters.push_back(this);
}

void FitToContent::OnDisabled() {
    std::erase(fitters, this);
}

}  // namespace engine
