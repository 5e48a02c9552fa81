/*
 * Runs a full layout in two phases over the lists kept by the fitters and the groups. RebuildAll
 * sorts each list by depth in the hierarchy and calls SetLayout on every entry.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Counts ancestors, so a root object has depth 0.
int Depth(const Component* c) {
    int depth = 0;
    for (const Transform* t = c->transform()->parent(); t; t = t->parent()) ++depth;
    return depth;
}

template <class T>
void SortByDepth(std::vector<T*>& items, bool deepestFirst) {
    // The stable sort keeps objects of equal depth in their list order.
    std::stable_sort(items.begin(), items.end(), [deepestFirst](const T* a, const T* b) {
        return deepestFirst ? Depth(a) > Depth(b) : Depth(a) < Depth(b);
    });
}

}  // namespace

void LayoutPass::RebuildAll() {
    auto fitters = FitToContent::All();
    SortByDepth(fitters, true);
    for (FitToContent* f : fitters) f->SetLayout();
    // The groups come after the fitters because they read sizes the fitters may have changed.
    // Parents go first so that a nested group divides its final size.
    auto groups = LayoutGroup::All();
    SortByDepth(groups, false);
    for (LayoutGroup* g : groups) g->SetLayout();
}

void LayoutPass::ForceRebuildLayoutImmediate(RectTransform* /*rect*/) {
    RebuildAll();
}

void LayoutPass::MarkLayoutForRebuild(RectTransform* /*rect*/) {}

}  // namespace engine
