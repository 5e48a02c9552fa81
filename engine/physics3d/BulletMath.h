#pragma once
// Conversions between the engine's vectors, rotations and poses and Bullet's (internal to the module).
// Both use y up and quaternions in x, y, z, w order, so the values carry over as they are.
#include <LinearMath/btTransform.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
// A transform's world position and rotation (scale is baked into the shapes).
inline btTransform PoseOf(const Transform* t) {
    return btTransform(ToBt(t->rotation()), ToBt(t->position()));
}
// Exactly the same pose (no rotation is converted on the way).
inline bool SamePose(const btTransform& a, const btTransform& b) {
    return a == b;
}

}  // namespace engine
