/*
 * Walks a canvas's object tree depth first, front to back, and returns the first object with a
 * graphic that accepts the point. Raycast works out the blocking state inherited from above the
 * canvas; HitIn passes it down by value, so a group's change reaches its own subtree but not its
 * siblings.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Only enabled masks count, and a masked object without a RectTransform hides all its children.
// The object's own graphics are not affected, since HitIn tests them separately.
bool ClipsChildrenAway(const SceneObject* go, Vector2 point) {
    bool masked = false;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<const ClipRect*>(c.get()) || dynamic_cast<const Mask*>(c.get())) masked = true;
    }
    if (!masked) return false;
    const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
    return !rt || !ScreenQuad::Of(*rt).Contains(point);
}

// With an inherited false, a group that ignores its parents and blocks raycasts gives true again;
// one that does not ignore them leaves it false.
bool BlocksAfterGroups(const SceneObject* go, bool blocks) {
    for (const auto* group : go->GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        blocks = (group->ignoreParentGroups ? true : blocks) && group->blocksRaycasts;
    }
    return blocks;
}

bool FacesAway(const Transform* t) {
    const Vector3 forward = t->forward();
    return forward.z < 0.0f;
}

}  // namespace

SceneObject* UiRaycaster::Raycast(const Canvas& canvas, Vector2 screenPoint) const {
    if (!canvas.isActiveAndEnabled()) return nullptr;
    // The state is read from the canvas's parent because HitIn applies the groups on the canvas
    // object itself.
    const bool blocks =
        CanvasGroup::EffectAt(canvas.transform()->parent() ? canvas.transform()->parent()->sceneObject()
                                                           : nullptr)
            .blocksRaycasts;
    return HitIn(canvas, canvas.transform(), screenPoint, blocks);
}

SceneObject* UiRaycaster::HitIn(const Canvas& canvas, Transform* node, Vector2 point, bool blocks) const {
    SceneObject* go = node->sceneObject();
    if (!go->activeSelf() || go->IsDestroyRequested()) return nullptr;
    // A nested canvas is walked as part of this one only while it is enabled and does not override
    // sorting; otherwise its whole subtree is left out.
    if (node != canvas.transform()) {
        if (auto* nested = go->GetComponent<Canvas>();
            nested && (!nested->enabled() || nested->overrideSorting))
            return nullptr;
    }
    blocks = BlocksAfterGroups(go, blocks);
    if (!ClipsChildrenAway(go, point)) {
        const auto& children = node->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (SceneObject* hit = HitIn(canvas, *it, point, blocks)) return hit;
    }
    // This check has to follow the children: a group further down that ignores its parents can
    // turn blocking back on.
    if (!blocks) return nullptr;
    for (const auto& c : go->components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (!graphic || !graphic->enabled() || !graphic->raycastTarget || graphic->IsDestroyRequested())
            continue;
        if (ignoreReversedGraphics && canvas.isScreenSpace() && FacesAway(node)) continue;
        if (graphic->Raycast(point)) return go;
    }
    return nullptr;
}

}  // namespace engine
