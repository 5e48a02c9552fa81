/*
 * Reduces 3D transforms to poses in the x/y plane and builds the convex pieces that colliders are
 * made of. ShapeFrame2D::Between works out where a collider lies as seen from its body, and
 * MakeConvexPiece turns loose points into a hull or refuses them.
 */
#include "engine/physics2d/ShapePiece2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>

#include "engine/core/Scalar.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// +1 when the transform's z Euler angle turns counter-clockwise in the plane (x right, y up).
float ZSign() {
    // Measured once by turning the right vector a quarter about z: if it ends up pointing up, the
    // angle is counter-clockwise.
    static const float sign = (Quaternion::Euler(0.0f, 0.0f, 90.0f) * Vector3::right).y > 0.0f ? 1.0f : -1.0f;
    return sign;
}

float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

float PlaneAngleDegrees(const Transform* transform) {
    return ZSign() * transform->eulerAngles().z;
}
// Undoes PlaneAngleDegrees, as the sign is its own inverse.
float TransformZDegrees(float planeDegrees) {
    return ZSign() * planeDegrees;
}

Pose2D WorldPose2D(const Transform* transform) {
    const Vector3 p = transform->position();
    return {{p.x, p.y}, PlaneAngleDegrees(transform) * math::Deg2Rad};
}

ShapeFrame2D ShapeFrame2D::Between(const Transform* collider, const Transform* body) {
    ShapeFrame2D frame;
    const Vector3 lossy = collider->lossyScale();
    frame.scale = {lossy.x, lossy.y};
    // Without a body the frame sits at the collider itself, so only the scale matters.
    if (body == nullptr) return frame;
    const Pose2D c = WorldPose2D(collider);
    const Pose2D b = WorldPose2D(body);
    const b2Rot bodyRotation(b.angle);
    // Turns the world offset back by the body's angle. With a body at (1, 0) turned 90 degrees and
    // a collider at (1, 2), the offset (0, 2) becomes (2, 0).
    frame.origin = b2MulT(bodyRotation, c.position - b.position);
    const float angle = c.angle - b.angle;
    frame.cos = std::cos(angle);
    frame.sin = std::sin(angle);
    return frame;
}

// A circle stays round under uneven scale by taking the larger side: (-2, 0.5) gives 2.
float ShapeFrame2D::RadiusScale() const {
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

// Writes to out only on success.
bool MakeConvexPiece(const std::vector<b2Vec2>& input, float rounding, ShapePiece2D& out) {
    if (input.size() < 3) return false;
    std::vector<b2Vec2> points = input;
    std::sort(points.begin(), points.end(),
              [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Andrew's monotone chain, dropping collinear points: the physics library rejects them.
    std::vector<b2Vec2> hull(points.size() * 2);
    std::size_t k = 0;
    for (const b2Vec2& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Walks back for the upper half; `lower` keeps it from popping points of the finished lower
    // half.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The chain ends on its starting point again, so the last entry is dropped.
    hull.resize(k > 0 ? k - 1 : 0);
    if (hull.size() < 3 || hull.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    float area = 0.0f;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const b2Vec2& a = hull[i];
        const b2Vec2& b = hull[(i + 1) % hull.size()];
        // Points closer than the library's weld distance would be merged into a degenerate hull.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return false;
        area += a.x * b.y - a.y * b.x;
    }
    if (area * 0.5f < b2_linearSlop * b2_linearSlop) return false;
    out.kind = ShapePiece2D::Kind::Polygon;
    out.points = std::move(hull);
    out.radius = rounding;
    return true;
}

}  // namespace engine
