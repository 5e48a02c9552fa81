#pragma once
// A plane by its unit normal and signed distance: the points p with Dot(normal, p) + distance = 0.
// Points on the normal's side are in front of it (positive distance).
#include "engine/core/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up;
    float distance = 0.0f;

    constexpr Plane() = default;
    constexpr Plane(const Vector3& normal_, float distance_) : normal(normal_), distance(distance_) {}
    // Through `point` facing along `normal` (normalised).
    Plane(const Vector3& normal_, const Vector3& point)
        : normal(normal_.normalized()), distance(-Vector3::Dot(normal_.normalized(), point)) {}

    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
};

}  // namespace engine
