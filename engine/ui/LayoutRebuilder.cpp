/*
 * Lays out everything at once: content size fitters from the leaves up, then layout groups from
 * the root down. Both entry points that take a rectangle ignore it, and only the forced one does
 * any work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Walks the parent chain on every call, and the sort calls it twice per comparison.
int Depth(const Component* c) {
    int depth = 0;
    for (const Transform* t = c->transform()->parent(); t; t = t->parent()) ++depth;
    return depth;
}

template <class T>
void SortByDepth(std::vector<T*>& items, bool deepestFirst) {
    std::stable_sort(items.begin(), items.end(), [deepestFirst](const T* a, const T* b) {
        return deepestFirst ? Depth(a) > Depth(b) : Depth(a) < Depth(b);
    });
}

}  // namespace

void LayoutRebuilder::RebuildAll() {
    // An outer fitter may depend on the size of an inner one, so the deepest must finish first.
    auto fitters = ContentSizeFitter::All();
    SortByDepth(fitters, true);
    for (ContentSizeFitter* f : fitters) f->SetLayout();
    auto groups = LayoutGroup::All();
    SortByDepth(groups, false);
    for (LayoutGroup* g : groups) g->SetLayout();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* /*rect*/) {
    RebuildAll();
}

// Does nothing, so a caller that needs the new positions at once must use the forced rebuild.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* /*rect*/) {}

}  // namespace engine
