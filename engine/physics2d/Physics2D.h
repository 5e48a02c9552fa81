#pragma once
// Physics2D: the 2D physics module's settings, queries and set-up; including this header gives the
// whole module (bodies, colliders, contacts, hits).
//
// Queries see transform writes at once (the world syncs before each). Ray casts skip colliders that
// contain their origin unless queriesStartInColliders is set; trigger colliders are reported unless
// queriesHitTriggers is cleared. Results of the "All" forms come by distance (ray casts) or by collider
// creation order (overlaps). "Default layers" are every layer but "Ignore Rays".
#include <cstdint>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Scalar.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/RayHit2D.h"
#include "engine/physics2d/Body2D.h"

namespace engine {

class Physics2D {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // Ray casts longer than this (an "unlimited" cast included) are cut to it.
    static constexpr float kMaxRayDistance = 100000.0f;
    static constexpr std::int32_t kDefaultRayLayers = LayerMask::kDefaultRayLayers;
    static constexpr std::int32_t kAllLayers = LayerMask::kAllLayers;

    // Adds the physics step (with its contact callbacks) to the frame; called at every app start.
    static void Install();
    // One step of `step` seconds, then the contact callbacks.
    static void Simulate(float step);
    // Moves every body and collider to its transform now (queries and steps do this themselves).
    static void SyncTransforms();

    // Default (0, -9.81).
    static Vector2 gravity();
    static void SetGravity(const Vector2& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool value);

    static RayHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = math::Infinity,
                                std::int32_t layerMask = kDefaultRayLayers);
    static std::vector<RayHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = math::Infinity,
                                                std::int32_t layerMask = kDefaultRayLayers);
    static RayHit2D Linecast(const Vector2& start, const Vector2& end,
                                 std::int32_t layerMask = kDefaultRayLayers);

    // `angle` in degrees, counter-clockwise.
    static Collider2D* OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                  std::int32_t layerMask = kDefaultRayLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  std::int32_t layerMask = kDefaultRayLayers);
    static Collider2D* OverlapCircle(const Vector2& point, float radius,
                                     std::int32_t layerMask = kDefaultRayLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                     std::int32_t layerMask = kDefaultRayLayers);
    static Collider2D* OverlapPoint(const Vector2& point, std::int32_t layerMask = kDefaultRayLayers);
    // Every other collider overlapping or touching `collider` (resting neighbours count), kept by `filter`;
    // fills `results` and returns their number.
    static int OverlapCollider(Collider2D* collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results);

    // Takes effect at the next step: ignored pairs stop touching (exits follow), restored pairs meet again.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    // The layer collision matrix; every pair of layers collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
};

}  // namespace engine
