/*
 * Box arithmetic on a center and half-size: the queries compare against the min and max corners
 * worked out from them, and the growing methods store their result back in the same form.
 */
#include "engine/core/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // For min 2 and max 6 on an axis, extents become 2 and the center 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max();
    const Vector3 olo = other.min(), ohi = other.max();
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since the other six are made of the same coordinates.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount) {
    Expand(Vector3{amount, amount, amount});
}

void Bounds::Expand(const Vector3& amount) {
    // Half goes to each side: an amount of 2 moves both faces out by 1, and the center stays.
    extents += amount * 0.5f;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return {math::Clamp(point.x, lo.x, hi.x), math::Clamp(point.y, lo.y, hi.y),
            math::Clamp(point.z, lo.z, hi.z)};
}

}  // namespace engine
