#pragma once
// Physics3D: the 3D physics module's settings, queries and set-up; including this header gives the
// whole module (bodies, colliders, contacts, hits).
//
// Queries see transform writes at once (the world syncs before each). A layer mask keeps the colliders
// whose object's layer bit is set in it (nothing else is compared). Ray, line and sphere casts never
// report a collider they start inside, nor the back of a triangle mesh's triangle; trigger colliders are
// reported unless the query skips them (or, by default, queriesHitTriggers is cleared). Cast results come
// by distance, overlaps by collider creation order; each collider is reported once. "Default layers"
// are every layer but "Ignore Rays".
#include <cstdint>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/ControllerHit.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/PhysicsMaterial.h"
#include "engine/physics3d/RayHit.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine {

// Whether a query reports trigger colliders: as Physics3D::queriesHitTriggers says, always, or never.
enum class TriggerQuery { Setting, Hit, Skip };

class Physics3D {
  public:
    // Casts longer than this (an "unlimited" cast included) are cut to it.
    static constexpr float kMaxRayDistance = 100000.0f;
    static constexpr std::int32_t kDefaultRayLayers = LayerMask::kDefaultRayLayers;
    static constexpr std::int32_t kAllLayers = LayerMask::kAllLayers;

    // Adds the physics step (with its contact callbacks) to the frame; called at every app start.
    static void Install();
    // One step of `step` seconds, then the contact callbacks.
    static void Simulate(float step);
    // Moves every body and collider to its transform now (queries and steps do this themselves).
    static void SyncTransforms();

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    static RayHit Raycast(const Vector3& origin, const Vector3& direction, float distance = math::Infinity,
                          std::int32_t layerMask = kDefaultRayLayers,
                          TriggerQuery triggers = TriggerQuery::Setting);
    static std::vector<RayHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                          float distance = math::Infinity,
                                          std::int32_t layerMask = kDefaultRayLayers,
                                          TriggerQuery triggers = TriggerQuery::Setting);
    static RayHit Linecast(const Vector3& start, const Vector3& end,
                           std::int32_t layerMask = kDefaultRayLayers,
                           TriggerQuery triggers = TriggerQuery::Setting);
    // A sphere of `radius` swept from `origin`; the hit's distance is how far the sphere's centre went.
    static RayHit SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                             float distance = math::Infinity, std::int32_t layerMask = kDefaultRayLayers,
                             TriggerQuery triggers = TriggerQuery::Setting);
    static std::vector<RayHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                             float distance = math::Infinity,
                                             std::int32_t layerMask = kDefaultRayLayers,
                                             TriggerQuery triggers = TriggerQuery::Setting);

    // Every collider touching or inside the sphere (or box of `size`, turned by `rotation`).
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                std::int32_t layerMask = kAllLayers,
                                                TriggerQuery triggers = TriggerQuery::Setting);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& size,
                                             const Quaternion& rotation = Quaternion::identity,
                                             std::int32_t layerMask = kAllLayers,
                                             TriggerQuery triggers = TriggerQuery::Setting);

    // Takes effect at the next step: ignored pairs stop touching (ends follow), restored pairs meet again.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    // The layer collision matrix; every pair of layers collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
