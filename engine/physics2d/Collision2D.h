#pragma once
// What a collision callback receives: the other side (collider, body, object) and the contact points.
// Seen from the receiver: `collider` is the other collider and `otherCollider` the receiver's own.
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Body2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider towards the receiver's own.
    Vector2 normal;
    // Negative when the shapes overlap.
    float separation = 0.0f;
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Body2D* body = nullptr;
    Body2D* otherBody = nullptr;
    // The other body's object when it has a body, else the other collider's object.
    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint2D> contacts;
    // Velocity of the other body relative to the receiver's, before the step resolved the contact.
    Vector2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Logs and returns an empty point for an index out of range.
    ContactPoint2D GetContact(int index) const;
};

}  // namespace engine
