/*
 * Recurses through the hierarchy of each sorting canvas, drawing a node's own graphics before its
 * children and passing alpha down by value, so a fade in one branch does not leak into its
 * siblings. Clips form a stack on the painter: a push in DrawNode is matched by a pop once the
 * children are done.
 */
#include "engine/ui/CanvasDrawer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasDrawer::DrawAll(Painter& painter) {
    for (const Canvas* canvas : Canvas::SortedRoots()) Draw(*canvas, painter);
}

void CanvasDrawer::Draw(const Canvas& canvas, Painter& painter) {
    if (!canvas.isActiveAndEnabled()) return;
    const Transform* parent = canvas.transform()->parent();
    // Starts at the parent because DrawNode applies the canvas object's own groups; counting them
    // here as well would fade the tree twice.
    const float alpha = parent ? CanvasGroup::EffectAt(parent->sceneObject()).alpha : 1.0f;
    DrawNode(canvas, *canvas.transform(), alpha, painter);
}

void CanvasDrawer::DrawNode(const Canvas& canvas, const Transform& node, float alpha, Painter& painter) {
    const SceneObject* go = node.sceneObject();
    if (!go->activeSelf() || go->IsDestroyRequested()) return;
    if (&node != canvas.transform()) {
        // A nested canvas that overrides sorting is listed by SortedRoots itself and would
        // otherwise be painted twice; a disabled one hides its whole subtree.
        if (auto* nested = go->GetComponent<Canvas>();
            nested && (!nested->enabled() || nested->overrideSorting))
            return;
    }
    bool clips = false;
    bool showOwn = true;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        // An inherited 0.5 and a group alpha of 0.8 give 0.4, or 0.8 when the group ignores its
        // parents.
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()))
            alpha = (group->ignoreParentGroups ? 1.0f : alpha) * group->alpha;
        if (dynamic_cast<const ClipRect*>(c.get())) clips = true;
        if (const auto* mask = dynamic_cast<const Mask*>(c.get())) {
            clips = true;
            showOwn = showOwn && mask->showMaskGraphic;
        }
    }
    if (showOwn) {
        for (const auto& c : go->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(c.get());
            if (graphic && graphic->enabled()) graphic->Draw(painter, alpha);
        }
    }
    const auto* rt = dynamic_cast<const RectTransform*>(&node);
    clips = clips && rt;
    if (clips) painter.PushClip(ScreenQuad::Of(*rt).bounds());
    for (const Transform* child : node.children()) DrawNode(canvas, *child, alpha, painter);
    if (clips) painter.PopClip();
}

}  // namespace engine
