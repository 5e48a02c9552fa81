/*
 * Turns a radius, an end-to-end height and an axis into a scaled Bullet capsule and an unscaled
 * triangle surface; a setter that accepts its value calls GeometryChanged after storing it.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/ShapeSurface.h"

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius_ = value;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = value;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '" + sceneObject()->name + "': direction " + std::to_string(axis) +
                   " is not an axis (0 x, 1 y, 2 z).");
        return;
    }
    direction_ = axis;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    const float along = scale[direction_];
    // With direction 1 and scale (2, 3, 1), height 2 becomes 6 and radius 0.5 becomes 1, since the
    // larger of x and z wins.
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    const float r = std::fabs(radius_) * across;
    const float h = std::fabs(height_) * along;
    // Written as a negation so that a NaN radius is turned away too.
    if (!(r > 0.0f) || !std::isfinite(r) || !std::isfinite(h)) return nullptr;
    // Bullet takes the distance between the cap centres: r 0.5 and h 2 give 1, and h below 2r
    // gives 0, a sphere.
    const float core = std::max(0.0f, h - 2.0f * r);
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, core);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, core);
    return std::make_unique<btCapsuleShape>(r, core);
}

void CapsuleCollider::LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    const float r = std::fabs(radius_);
    AppendCapsuleSurface(center(), direction_, r, std::max(0.0f, std::fabs(height_) - 2.0f * r), vertices,
                         triangles);
}

}  // namespace engine
