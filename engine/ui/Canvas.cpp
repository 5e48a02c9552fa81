/*
 * Fits a screen-space root canvas to the screen and supplies the sorted list of canvases to draw.
 * Enabling a canvas enters it in a shared registry with a fresh serial and disabling removes it;
 * SortedRoots filters and orders that registry on each call. UpdateScreenLayout stores the scale
 * on the root canvas, where nested canvases read it through scaleFactor, so it has to run again
 * after the screen size or the scaler's settings change.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Holds raw, non-owning pointers, so a canvas must leave through OnDisabled before it is freed.
struct CanvasRegistry {
    std::vector<Canvas*> enabled;
    long nextSerial = 1;
};

CanvasRegistry registry;
[[maybe_unused]] const bool registered = Statics::Register(&registry, [] { registry = CanvasRegistry{}; });

}  // namespace

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->sceneObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first match, so the topmost canvas wins.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->sceneObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

bool Canvas::isSortingRoot() const {
    return overrideSorting || isRootCanvas();
}

float Canvas::scaleFactor() const {
    return rootCanvas()->scaleFactor_;
}

void Canvas::UpdateScreenLayout() {
    if (!isRootCanvas() || !isScreenSpace()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const auto* scaler = GetComponent<CanvasScale>();
    float scale = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;
    // The negated test sends NaN to 1 along with zero and negative scales, ahead of the division
    // by scale below.
    if (!(scale > 0.0f)) scale = 1.0f;
    scaleFactor_ = scale;
    if (rt->localScale() != Vector3(scale, scale, 1.0f)) rt->SetLocalScale(Vector3(scale, scale, 1.0f));
    if (rt->localRotation() != Quaternion::identity) rt->SetLocalRotation(Quaternion::identity);
    if (rt->anchorMin() != Vector2::zero) rt->SetAnchorMin(Vector2::zero);
    if (rt->anchorMax() != Vector2::zero) rt->SetAnchorMax(Vector2::zero);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
    // With both anchors on one point, sizeDelta is the whole size in canvas units. A 1080x1920
    // screen at scale 3 gives 360x640, centred at (540, 960) in screen pixels.
    const Vector2 size = screen / scale;
    if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) rt->SetSizeDelta(size);
    const Vector2 center = screen * 0.5f;
    const Vector2 at = rt->anchoredPosition();
    if (at.x != center.x || at.y != center.y) rt->SetAnchoredPosition(center);
}

bool Canvas::WorldToScreen(const Vector3& world, Vector2& screen) const {
    const Camera* camera = worldCamera.get();
    if (!camera) camera = Camera::main();
    if (!camera) return false;
    const Vector3 p = camera->WorldToScreenPoint(world);
    // Behind the camera nothing is seen.
    if (p.z < 0.0f) return false;
    screen = Vector2(p.x, p.y);
    return true;
}

std::vector<Canvas*> Canvas::SortedRoots() {
    std::vector<Canvas*> roots;
    for (Canvas* c : registry.enabled)
        if (c->sceneObject()->activeInHierarchy() && c->isSortingRoot()) roots.push_back(c);
    auto layer = [](const Canvas* c) { return c->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    // Layer outranks sortingOrder: an overlay canvas with order -5 still comes after, and so
    // above, a world canvas with order 100.
    std::stable_sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        if (layer(a) != layer(b)) return layer(a) < layer(b);
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableSerial_ < b->enableSerial_;
    });
    return roots;
}

void Canvas::OnCreate() {
    UpdateScreenLayout();
}

void Canvas::OnEnabled() {
    // A new serial on each enable puts a re-enabled canvas above others of the same layer and
    // order.
    enableSerial_ = registry.nextSerial++;
    if (std::find(registry.enabled.begin(), registry.enabled.end(), this) == registry.enabled.end())
        registry.enabled.push_back(this);
    UpdateScreenLayout();
}

void Canvas::OnDisabled() {
    std::erase(registry.enabled, this);
}

}  // namespace engine
