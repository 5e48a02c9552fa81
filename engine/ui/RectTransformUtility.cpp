/*
 * Answers questions about a screen point and a rectangle from the rectangle's plane and corners,
 * keeping no state between calls. Finding a local point needs screen space, while the containment
 * test uses projected corners and so also covers a world-space canvas.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"

namespace engine {

// `local` is written on success alone; without a canvas above, the rectangle counts as screen
// space.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& local) {
    const Canvas* canvas = rect.gameObject()->GetComponentInParent<Canvas>();
    if (canvas && !canvas->rootCanvas()->isScreenSpace()) return false;
    // A ray straight into the screen through the point, met with the rectangle's plane.
    const Vector3 normal = rect.forward();
    const Vector3 planePoint = rect.position();
    if (Mathf::Abs(normal.z) < 1e-6f) return false;
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    // Solves Dot(hit - planePoint, normal) = 0 for a hit that moves along z. normal.z is the
    // divisor, hence the edge-on check above.
    const float t = Vector3::Dot(planePoint - origin, normal) / normal.z;
    const Vector3 hit = origin + Vector3(0, 0, t);
    const Vector3 inside = rect.InverseTransformPoint(hit);
    local = Vector2(inside.x, inside.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return ScreenQuad::Of(rect).Contains(screenPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Vector3& world) {
    return Vector2(world.x, world.y);
}

}  // namespace engine
