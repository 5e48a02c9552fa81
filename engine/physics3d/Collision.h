#pragma once
// What a 3D contact callback receives: the other side (collider, body, object) and the contact points.
// Seen from the receiver: `collider` is the other collider and `otherCollider` the receiver's own.
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Body3D;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards the receiver's own.
    Vector3 normal;
    // Negative when the shapes overlap.
    float separation = 0.0f;
    float impulse = 0.0f;
};

struct Collision {
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    Body3D* body = nullptr;
    Body3D* otherBody = nullptr;
    // The other body's object when it has a body, else the other collider's object.
    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;
    // Velocity of the other side relative to the receiver's, after the step.
    Vector3 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Logs and returns an empty point for an index out of range.
    ContactPoint GetContact(int index) const;
    // Total impulse the solver applied at the points this step, along their normals.
    Vector3 impulse() const;
};

}  // namespace engine
