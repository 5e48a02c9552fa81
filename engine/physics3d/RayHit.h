#pragma once
// The result of a 3D ray, line or sphere cast: converts to false when nothing was hit.
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Body3D;
class Transform;

struct RayHit {
    Collider* collider = nullptr;
    // The body the collider belongs to, none for a collider without one.
    Body3D* body = nullptr;
    // The body's transform when there is a body, else the collider's.
    Transform* transform = nullptr;
    Vector3 point;
    // The surface normal at the point, facing the caster.
    Vector3 normal;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
