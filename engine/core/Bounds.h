#pragma once
// An axis-aligned box by its center and half-size (extents).
#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    // Half the size on each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    // Touching faces count as intersecting.
    bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by amount on every axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // The point itself when inside, else the nearest point on the box.
    Vector3 ClosestPoint(const Vector3& point) const;

    friend bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
};

}  // namespace engine
