#pragma once
// The result of a 2D ray cast: converts to false when nothing was hit.
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Body2D;
class Transform;

struct RayHit2D {
    Collider2D* collider = nullptr;
    // The body the collider is attached to, none for a static collider.
    Body2D* body = nullptr;
    // The body's transform when there is a body, else the collider's.
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // Distance as a fraction of the cast's length.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
