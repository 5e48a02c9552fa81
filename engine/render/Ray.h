#pragma once
// A half-line from an origin along a unit direction.
#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    // Unit length (normalised on construction).
    Vector3 direction = Vector3::forward;

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
