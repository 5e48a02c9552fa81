#pragma once
// What OnControllerHit receives: a collider the character capsule ran into during a Move.
#include "engine/core/Vector3.h"

namespace engine {

class CharacterCapsule;
class Collider;
class Body3D;
class SceneObject;
class Transform;

struct ControllerHit {
    CharacterCapsule* controller = nullptr;
    Collider* collider = nullptr;
    // The body the collider belongs to, none for a collider without one.
    Body3D* body = nullptr;
    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;
    Vector3 point;
    // The surface normal at the point, facing the capsule.
    Vector3 normal;
    // Direction and length of the Move that ran into it.
    Vector3 moveDirection;
    float moveLength = 0.0f;
};

}  // namespace engine
