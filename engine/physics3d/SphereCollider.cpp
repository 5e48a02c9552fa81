/*
 * Turns one radius into a Bullet sphere for the physics and into triangles through
 * AppendCapsuleSurface.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics3d/ShapeSurface.h"

namespace engine {

void SphereCollider::SetRadius(float value) {
    radius_ = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    const float r = std::fabs(radius_) * std::max({scale.x, scale.y, scale.z});
    // The negated test also catches NaN; a zero or infinite radius yields no shape either.
    if (!(r > 0.0f) || !std::isfinite(r)) return nullptr;
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    // The radius goes in unscaled here, unlike in BuildShape.
    AppendCapsuleSurface(center(), 1, std::fabs(radius_), 0.0f, vertices, triangles);
}

}  // namespace engine
