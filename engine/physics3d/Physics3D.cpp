/*
 * Runs the physics step and answers ray, sphere and overlap queries. Each query syncs the world,
 * lets a collector gather raw hits from Bullet, maps them to colliders, filters by layer and
 * trigger setting, and returns one entry per collider in a fixed order. Single-hit queries take
 * the front of the full sorted list. Simulate steps the world, then gathers contacts and
 * dispatches their events, in that order.
 */
#include "engine/physics3d/Physics3D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ContactTracker3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {
namespace {

// The same gap as the contact tracker uses, so overlap queries and contact events agree on what
// touches.
constexpr float kTouchDistance = 0.001f;

// Mask 5 (binary 101) accepts layers 0 and 2. A layer outside 0 to 31 matches no mask, and the
// range check also keeps the shift defined. The cast to unsigned makes a negative mask such as -1
// work as all 32 bits.
bool OnLayers(const Collider* collider, std::int32_t mask) {
    const int layer = collider->sceneObject()->layer;
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

bool HitsTriggers(TriggerQuery triggers) {
    if (triggers == TriggerQuery::Setting) return PhysicsWorld3D::Get().queriesHitTriggers;
    return triggers == TriggerQuery::Hit;
}

// The null check comes first, since a raw hit may not lead to any collider.
bool Accepts(const Collider* collider, std::int32_t mask, bool triggers) {
    return collider != nullptr && OnLayers(collider, mask) && (triggers || !collider->isTrigger());
}

// The child-shape index Bullet reports for a hit on a compound shape (-1 otherwise).
int PartIndex(const btCollisionWorld::LocalShapeInfo* info) {
    // A triangle mesh reports its own part and triangle number in the same fields. Only a shape
    // part of -1 marks the second number as a child index, so a triangle number is not taken for
    // one.
    return info != nullptr && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

// A hit as Bullet reports it, before it is tied to a collider. The fraction runs from 0 at the
// start of the cast to 1 at its end, and `part` is the child index or -1.
struct RawHit {
    const btCollisionObject* object;
    int part;
    float fraction;
    btVector3 normal;
    btVector3 point;
};

// Every object along the ray; Bullet's own group and mask test is left out (it would also apply the
// object's mask, which keeps triggers out of every query).
class RayCollector : public btCollisionWorld::RayResultCallback {
  public:
    // Triangles seen from behind are left out, so a ray can leave a mesh through its surface
    // without a hit.
    RayCollector() { m_flags = btTriangleRaycastCallback::kF_FilterBackfaces; }
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        btVector3 normal = result.m_hitNormalLocal;
        // Only the rotation is applied, as a normal is a direction and must not be shifted by the
        // object's position.
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        // The point is left at zero; CastRay works it out from the fraction.
        hits.push_back({result.m_collisionObject, PartIndex(result.m_localShapeInfo), result.m_hitFraction,
                        normal, btVector3(0, 0, 0)});
        // Returning the unchanged fraction keeps Bullet from shortening the ray, so objects behind
        // this hit are still reported.
        return m_closestHitFraction;
    }
    std::vector<RawHit> hits;
};

// The sweep's counterpart of RayCollector: it also takes every hit and never shortens the cast. It
// keeps Bullet's hit point, because a sphere's point of contact does not lie on the path of its
// centre.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
  public:
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace)
            normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
        // Despite its name, the local hit point is in world space for these sweeps, so it is
        // stored unconverted.
        hits.push_back({result.m_hitCollisionObject, PartIndex(result.m_localShapeInfo), result.m_hitFraction,
                        normal, result.m_hitPointLocal});
        return m_closestHitFraction;
    }
    std::vector<RawHit> hits;
};

// Lists the colliders that touch a probe shape. One collider can appear once per contact point,
// and an entry may be null; OverlapShape filters and sorts the list afterwards.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
  public:
    explicit OverlapCollector(const btCollisionObject* probe) : probe_(probe) {}
    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > kTouchDistance) return 0;
        // The probe can be on either side of the reported pair, and the child index has to come
        // from the side that is not the probe.
        const bool firstIsProbe = wrap0->getCollisionObject() == probe_;
        const btCollisionObject* other =
            firstIsProbe ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        found.push_back(PhysicsWorld3D::ColliderOf(other, firstIsProbe ? index1 : index0));
        return 0;
    }
    std::vector<Collider*> found;

  private:
    const btCollisionObject* probe_;
};

// Sorting comes before unique, which only removes equal neighbours: ids 8, 3, 8 become 3, 8, 8 and
// then 3, 8. Nulls go first because the comparison reads each collider's id.
void SortByCreation(std::vector<Collider*>& colliders) {
    std::erase(colliders, nullptr);
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

std::vector<Collider*> OverlapShape(btCollisionShape& shape, const btTransform& pose, std::int32_t mask,
                                    TriggerQuery triggers) {
    auto& world = PhysicsWorld3D::Get();
    // Bullet tests against the poses its own objects hold, so the sync has to come before the
    // query.
    world.SyncAll();
    // The probe is a temporary object that is never added to the world, so it needs no removal and
    // other queries do not find it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(&probe);
    world.world().contactTest(&probe, collector);
    const bool hitTriggers = HitsTriggers(triggers);
    std::vector<Collider*> found;
    for (Collider* collider : collector.found)
        if (Accepts(collider, mask, hitTriggers)) found.push_back(collider);
    SortByCreation(found);
    return found;
}

// With a body, the hit's transform is the body's, not that of the child object the collider may
// sit on.
RayHit MakeHit(Collider* collider, const Vector3& point, const Vector3& normal, float distance) {
    RayHit hit;
    hit.collider = collider;
    hit.body = PhysicsWorld3D::AttachedOf(collider);
    hit.transform = hit.body != nullptr ? hit.body->transform() : collider->transform();
    hit.point = point;
    hit.normal = normal.normalized();
    hit.distance = distance;
    return hit;
}

// Leaves one hit per collider. A ray can cross several triangles of one mesh; hits at 4 and then
// 2.5 leave the one at 2.5.
void KeepNearest(std::vector<RayHit>& hits, const RayHit& hit) {
    const auto same =
        std::find_if(hits.begin(), hits.end(), [&](const RayHit& h) { return h.collider == hit.collider; });
    if (same == hits.end())
        hits.push_back(hit);
    else if (hit.distance < same->distance)
        *same = hit;
}

// Equal distances are settled by creation order, so the result does not depend on the order in
// which Bullet found the hits. Each hit must have a collider, which Accepts has made sure of.
void SortByDistance(std::vector<RayHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
}

// Splits a cast into a unit direction and a usable length. It fails for a zero direction and for a
// distance that is NaN, negative or zero; an infinite distance is cut to the maximum.
bool CastLength(const Vector3& direction, float distance, Vector3& unit, float& length) {
    unit = direction.normalized();
    if (unit == Vector3::zero || std::isnan(distance) || distance < 0.0f) return false;
    length = std::min(distance, Physics3D::kMaxRayDistance);
    return length > 0.0f;
}

// The shared body of Raycast and RaycastAll, which differ only in how much of the result they
// return.
std::vector<RayHit> CastRay(const Vector3& origin, const Vector3& direction, float distance,
                            std::int32_t mask, TriggerQuery triggers) {
    auto& world = PhysicsWorld3D::Get();
    world.SyncAll();
    Vector3 unit;
    float length = 0.0f;
    if (!CastLength(direction, distance, unit, length)) return {};
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + unit * length);
    RayCollector collector;
    world.world().rayTest(from, to, collector);
    const bool hitTriggers = HitsTriggers(triggers);
    std::vector<RayHit> hits;
    for (const RawHit& raw : collector.hits) {
        Collider* collider = PhysicsWorld3D::ColliderOf(raw.object, raw.part);
        // Colliders that contain the ray's start are left out.
        if (!Accepts(collider, mask, hitTriggers) || PhysicsWorld3D::Contains(collider, from)) continue;
        // The direction has unit length, so the fraction turns straight into a distance: 0.25 of a
        // cast 8 long is 2.
        const float along = raw.fraction * length;
        KeepNearest(hits, MakeHit(collider, origin + unit * along, FromBt(raw.normal), along));
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RayHit> CastSphere(const Vector3& origin, float radius, const Vector3& direction, float distance,
                               std::int32_t mask, TriggerQuery triggers) {
    auto& world = PhysicsWorld3D::Get();
    world.SyncAll();
    Vector3 unit;
    float length = 0.0f;
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!(radius > 0.0f) || !CastLength(direction, distance, unit, length)) return {};
    btSphereShape sphere(radius);
    // Colliders the sphere starts in are not reported, as rays do not report the ones they start inside.
    const std::vector<Collider*> atStart =
        OverlapShape(sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), Physics3D::kAllLayers,
                     TriggerQuery::Hit);
    SweepCollector collector;
    world.world().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)),
                                  btTransform(btQuaternion::getIdentity(), ToBt(origin + unit * length)),
                                  collector);
    const bool hitTriggers = HitsTriggers(triggers);
    std::vector<RayHit> hits;
    for (const RawHit& raw : collector.hits) {
        Collider* collider = PhysicsWorld3D::ColliderOf(raw.object, raw.part);
        if (!Accepts(collider, mask, hitTriggers)) continue;
        if (std::find(atStart.begin(), atStart.end(), collider) != atStart.end()) continue;
        // The distance is how far the sphere's centre travels before it touches, not how far the
        // contact point is from the origin.
        KeepNearest(hits, MakeHit(collider, FromBt(raw.point), FromBt(raw.normal), raw.fraction * length));
    }
    SortByDistance(hits);
    return hits;
}

// Layers index the bits of a 32-bit mask, so both numbers must be from 0 to 31. Callers stop when
// this returns false; the error is already logged.
bool CheckLayers(int layer1, int layer2) {
    if (layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32) return true;
    Log::Error("Physics3D: layer numbers must be between 0 and 31 (got " + std::to_string(layer1) + " and " +
               std::to_string(layer2) + ").");
    return false;
}

}  // namespace

void Physics3D::Install() {
    PhysicsWorld3D::Get();
    // The fixed step length is read each time the hook runs, so a changed value takes effect at
    // the next step.
    Frame::AddHook(FrameHook::PhysicsStep, [] { Simulate(Time::fixedDeltaTime()); });
}

void Physics3D::Simulate(float step) {
    // The negated test stops a NaN step as well as zero and negative ones.
    if (!(step > 0.0f)) return;
    auto& world = PhysicsWorld3D::Get();
    // The tracker reads the manifolds this step leaves behind, so gathering must follow it.
    // Handlers run last, when Bullet has finished stepping.
    world.Step(step);
    world.contacts().Gather();
    world.contacts().Dispatch();
}

void Physics3D::SyncTransforms() {
    PhysicsWorld3D::Get().SyncAll();
}

Vector3 Physics3D::gravity() {
    return PhysicsWorld3D::Get().gravity();
}
void Physics3D::SetGravity(const Vector3& value) {
    PhysicsWorld3D::Get().SetGravity(value);
}
bool Physics3D::queriesHitTriggers() {
    return PhysicsWorld3D::Get().queriesHitTriggers;
}
void Physics3D::SetQueriesHitTriggers(bool value) {
    PhysicsWorld3D::Get().queriesHitTriggers = value;
}

// Collects and sorts every hit, then returns the nearest, so it costs as much as RaycastAll. A
// miss gives a default RayHit.
RayHit Physics3D::Raycast(const Vector3& origin, const Vector3& direction, float distance,
                          std::int32_t layerMask, TriggerQuery triggers) {
    const auto hits = CastRay(origin, direction, distance, layerMask, triggers);
    return hits.empty() ? RayHit{} : hits.front();
}

std::vector<RayHit> Physics3D::RaycastAll(const Vector3& origin, const Vector3& direction, float distance,
                                          std::int32_t layerMask, TriggerQuery triggers) {
    return CastRay(origin, direction, distance, layerMask, triggers);
}

RayHit Physics3D::Linecast(const Vector3& start, const Vector3& end, std::int32_t layerMask,
                           TriggerQuery triggers) {
    const Vector3 delta = end - start;
    // The cast makes the direction unit length itself, so the plain difference will do. If start
    // and end are the same point the direction is zero and nothing is hit.
    return Raycast(start, delta, delta.magnitude(), layerMask, triggers);
}

RayHit Physics3D::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float distance,
                             std::int32_t layerMask, TriggerQuery triggers) {
    const auto hits = CastSphere(origin, radius, direction, distance, layerMask, triggers);
    return hits.empty() ? RayHit{} : hits.front();
}

std::vector<RayHit> Physics3D::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                             float distance, std::int32_t layerMask, TriggerQuery triggers) {
    return CastSphere(origin, radius, direction, distance, layerMask, triggers);
}

std::vector<Collider*> Physics3D::OverlapSphere(const Vector3& center, float radius, std::int32_t layerMask,
                                                TriggerQuery triggers) {
    // A negative radius is treated as zero, which tests a single point.
    btSphereShape sphere(std::max(radius, 0.0f));
    return OverlapShape(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), layerMask, triggers);
}

std::vector<Collider*> Physics3D::OverlapBox(const Vector3& center, const Vector3& size,
                                             const Quaternion& rotation, std::int32_t layerMask,
                                             TriggerQuery triggers) {
    // Bullet takes half extents, so a size of 2 becomes 1. The sign is ignored, and the lower
    // bound gives a flat box, with a size of 0 on one axis, a half extent of 0.0001.
    const auto half = [](float v) { return std::max(std::fabs(v) * 0.5f, 1e-4f); };
    btBoxShape box(btVector3(half(size.x), half(size.y), half(size.z)));
    box.setMargin(0.0f);
    // The rotation is normalized because Bullet builds its rotation matrix on the assumption of a
    // unit quaternion.
    return OverlapShape(box, btTransform(ToBt(rotation.normalized()), ToBt(center)), layerMask, triggers);
}

void Physics3D::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (a == nullptr || b == nullptr) {
        Log::Error("Physics3D.IgnoreCollision needs two colliders.");
        return;
    }
    // A collider never forms a pair with itself, so there is nothing to record.
    if (a == b) return;
    PhysicsWorld3D::Get().SetIgnoreCollision(a, b, ignore);
}

void Physics3D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!CheckLayers(layer1, layer2)) return;
    PhysicsWorld3D::Get().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics3D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A layer out of range is logged and reported as not ignored.
    if (!CheckLayers(layer1, layer2)) return false;
    return !PhysicsWorld3D::Get().LayersCollide(layer1, layer2);
}

}  // namespace engine
