/*
 * Projects a rectangle's world corners to the screen and answers shape questions from the four
 * points. The outermost canvas decides the way: world space goes through its projection, while
 * other modes, or no canvas, use world x and y as they are. Callers of the shape methods should
 * look at `valid` first, since Contains is the one that checks it.
 */
#include "engine/ui/ScreenQuad.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

const Canvas* RootCanvasOf(const RectTransform& rect) {
    const Canvas* root = nullptr;
    // Climbs to the top without stopping at the first hit, so the outermost canvas wins.
    for (const Transform* t = &rect; t; t = t->parent())
        if (auto* c = t->sceneObject()->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace

ScreenQuad ScreenQuad::Of(const RectTransform& rect) {
    ScreenQuad quad;
    std::array<Vector3, 4> world;
    rect.GetWorldCorners(world);
    const Canvas* canvas = RootCanvasOf(rect);
    const bool worldSpace = canvas && canvas->renderMode == RenderMode::WorldSpace;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!worldSpace) {
            quad.corners[i] = Vector2(world[i].x, world[i].y);
            continue;
        }
        // One corner that cannot be projected leaves the quad invalid, with later corners still at
        // their defaults.
        if (!canvas->WorldToScreen(world[i], quad.corners[i])) return quad;
    }
    quad.valid = true;
    return quad;
}

Rect ScreenQuad::bounds() const {
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2& c : corners) {
        lo = Vector2::Min(lo, c);
        hi = Vector2::Max(hi, c);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool ScreenQuad::axisAligned() const {
    constexpr float kTolerance = 1e-3f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 edge = corners[(i + 1) % 4] - corners[i];
        // An edge that runs along an axis has one component near zero; a slanted one has both
        // above the tolerance.
        if (math::Abs(edge.x) > kTolerance && math::Abs(edge.y) > kTolerance) return false;
    }
    return true;
}

bool ScreenQuad::Contains(Vector2 point) const {
    if (!valid) return false;
    // Inside a convex quad: the point lies on the same side of all four edges (either winding).
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The square (0,0), (0,10), (10,10), (10,0) gives a negative value for all four edges at
        // (2,5). A point on an edge gives zero, which sets neither flag, so the border counts as
        // inside.
        const float side = Cross(corners[(i + 1) % 4] - corners[i], point - corners[i]);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    if (anyPositive && anyNegative) return false;
    // A quad of no area holds no point.
    return anyPositive || anyNegative;
}

Vector2 ScreenQuad::center() const {
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

ScreenQuad ScreenQuad::Offset(Vector2 by) const {
    ScreenQuad moved = *this;
    for (Vector2& c : moved.corners) c += by;
    return moved;
}

}  // namespace engine
