/*
 * Answers ray and overlap queries on the 2D world and passes steps and settings on to
 * PhysicsWorld2D. A query first syncs the world so that shapes match their transforms, then
 * gathers candidate fixtures by bounding box or ray and filters them by layer and trigger flag.
 * Candidates from a box also get an exact shape or point test. Fixtures are mapped back to
 * colliders, and a collider found through several fixtures is reported once. The settings live in
 * the world object, so the class itself keeps no state.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/Frame.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {
namespace {

// Reads the collider's address from the fixture's user data; the cast only gets round GetUserData
// not being const.
Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Bit n of the mask stands for layer n: mask 5 (binary 101) keeps layers 0 and 2. The mask is
// shifted as unsigned so that bit 31 is an ordinary bit, and a layer outside 0 to 31 matches no
// mask.
bool OnLayers(const Collider2D* collider, std::int32_t mask) {
    const int layer = collider->sceneObject()->layer;
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

// The null test has to come first, as the layer test reads the collider's object.
bool Accepts(const Collider2D* collider, std::int32_t mask) {
    return collider != nullptr && OnLayers(collider, mask) &&
           (PhysicsWorld2D::Get().queriesHitTriggers || !collider->isTrigger());
}

// Sorts by id, oldest first. Sorting also puts repeated entries next to each other, which
// std::unique needs to remove them.
void SortByCreation(std::vector<Collider2D*>& colliders) {
    std::sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

// Gathers what the broad phase reports. Its boxes are larger than the shapes, so the fixtures are
// only candidates and callers must test them exactly.
class FixtureCollector : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        // True keeps the query going; false would end it at the first fixture.
        return true;
    }
    std::vector<b2Fixture*> fixtures;
};

class RayCollector : public b2RayCastCallback {
  public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        hits.push_back({fixture, point, normal, fraction});
        // Returning 1 leaves the ray at full length, so farther fixtures are reported too. They
        // arrive in no set order, which is why CastAll sorts.
        return 1.0f;
    }
    std::vector<Hit> hits;
};

std::vector<b2Fixture*> FixturesIn(const b2AABB& box) {
    FixtureCollector collector;
    PhysicsWorld2D::Get().world().QueryAABB(&collector, box);
    // The move is needed because a returned member would otherwise be copied.
    return std::move(collector.fixtures);
}

// Exact test over every pair of child shapes. It includes the shapes' radii, so a polygon's thin
// skin makes near contact count as touching.
bool Touches(const b2Shape& shape, const b2Transform& transform, const b2Fixture* fixture) {
    const b2Shape* other = fixture->GetShape();
    for (int child = 0; child < other->GetChildCount(); ++child)
        for (int own = 0; own < shape.GetChildCount(); ++own)
            if (b2TestOverlap(&shape, own, other, child, transform, fixture->GetBody()->GetTransform()))
                return true;
    return false;
}

// Shared path of the box and circle queries: broad phase by bounding box, then filter, then exact
// test. Child 0 is enough for the box because both query shapes have a single child.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& transform, std::int32_t mask) {
    PhysicsWorld2D::Get().SyncAll();
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    std::vector<Collider2D*> found;
    for (b2Fixture* fixture : FixturesIn(box)) {
        Collider2D* collider = ColliderOf(fixture);
        if (Accepts(collider, mask) && Touches(shape, transform, fixture)) found.push_back(collider);
    }
    SortByCreation(found);
    return found;
}

// True when any one of the collider's fixtures contains the point, so a collider made of several
// pieces is treated as a whole.
bool ContainsPoint(const Collider2D* collider, const std::vector<b2Fixture*>& fixtures, const b2Vec2& point) {
    for (const b2Fixture* fixture : fixtures)
        if (ColliderOf(fixture) == collider && fixture->TestPoint(point)) return true;
    return false;
}

// Candidates around a point; the small margin gives the box some area. Callers still have to run
// TestPoint.
std::vector<b2Fixture*> FixturesAt(const b2Vec2& point) {
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    b2AABB box;
    box.lowerBound = point - margin;
    box.upperBound = point + margin;
    return FixturesIn(box);
}

RayHit2D MakeHit(Collider2D* collider, const b2Vec2& point, const b2Vec2& normal, float distance,
                 float length) {
    RayHit2D hit;
    hit.collider = collider;
    hit.body = collider->attachedBody();
    hit.transform = hit.body != nullptr ? hit.body->transform() : collider->transform();
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    hit.distance = distance;
    // A cast of length 0 gives fraction 0 instead of a division by zero; distance 2.5 on length 10
    // gives 0.25.
    hit.fraction = length > 0.0f ? distance / length : 0.0f;
    return hit;
}

// Common base of the ray queries: at most one hit per collider, nearest first.
std::vector<RayHit2D> CastAll(const Vector2& origin, const Vector2& direction, float distance,
                              std::int32_t mask) {
    auto& world = PhysicsWorld2D::Get();
    world.SyncAll();
    const Vector2 unit = direction.normalized();
    // NaN needs its own test because NaN < 0 is false. A direction that normalizes to zero cannot
    // be cast and gives no hits.
    if (unit == Vector2::zero || std::isnan(distance) || distance < 0.0f) return {};
    // Turns the default infinite distance into a finite end point, which the library needs.
    const float length = std::min(distance, Physics2D::kMaxRayDistance);
    const b2Vec2 from(origin.x, origin.y);
    const std::vector<b2Fixture*> atOrigin = FixturesAt(from);

    std::vector<RayHit2D> hits;
    // Keeps one hit per collider: for pieces hit at distances 4 and 2, the one at 2 stays,
    // whichever came first.
    auto keepNearest = [&hits](const RayHit2D& hit) {
        const auto same = std::find_if(hits.begin(), hits.end(),
                                       [&](const RayHit2D& h) { return h.collider == hit.collider; });
        if (same == hits.end())
            hits.push_back(hit);
        else if (hit.distance < same->distance)
            *same = hit;
    };
    // The library asserts that a ray has positive length, so a zero distance skips the cast and
    // leaves only the origin test below.
    if (length > 0.0f) {
        RayCollector collector;
        world.world().RayCast(&collector, from, from + length * b2Vec2(unit.x, unit.y));
        for (const auto& raw : collector.hits) {
            Collider2D* collider = ColliderOf(raw.fixture);
            if (!Accepts(collider, mask)) continue;
            // A collider split into pieces could report a far piece when the ray starts inside a near one.
            if (ContainsPoint(collider, atOrigin, from)) continue;
            // The library gives a fraction of the ray: 0.25 on a length of 20 becomes distance 5.
            keepNearest(MakeHit(collider, raw.point, raw.normal, raw.fraction * length, length));
        }
    }
    if (world.queriesStartInColliders) {
        for (const b2Fixture* fixture : atOrigin) {
            Collider2D* collider = ColliderOf(fixture);
            if (!Accepts(collider, mask) || !fixture->TestPoint(from)) continue;
            // A ray that starts inside has no surface point, so the hit lies at the origin with
            // distance 0 and a normal facing back along the ray: direction (1, 0) gives (-1, 0).
            keepNearest(MakeHit(collider, from, b2Vec2(-unit.x, -unit.y), 0.0f, length));
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit2D& a, const RayHit2D& b) {
        // Equal distances, such as several colliders around the origin, fall back to creation
        // order so that the result is repeatable.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

bool CheckLayers(int layer1, int layer2) {
    if (layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32) return true;
    Log::Error("Physics2D: layer numbers must be between 0 and 31 (got " + std::to_string(layer1) +
               " and " + std::to_string(layer2) + ").");
    return false;
}

}  // namespace

void Physics2D::Install() {
    PhysicsWorld2D::Get();
    // The step length is read on each call of the hook, so a later change of the fixed time step
    // is picked up.
    Frame::AddHook(FrameHook::PhysicsStep, [] { Simulate(Time::fixedDeltaTime()); });
}

void Physics2D::Simulate(float step) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(step > 0.0f)) return;
    auto& world = PhysicsWorld2D::Get();
    world.Step(step);
    // Runs after the step has returned: the library's world is locked while stepping, and
    // callbacks may want to create or remove bodies.
    world.contacts().Dispatch();
}

void Physics2D::SyncTransforms() {
    PhysicsWorld2D::Get().SyncAll();
}

Vector2 Physics2D::gravity() {
    return PhysicsWorld2D::Get().gravity();
}
void Physics2D::SetGravity(const Vector2& value) {
    PhysicsWorld2D::Get().SetGravity(value);
}
bool Physics2D::queriesHitTriggers() {
    return PhysicsWorld2D::Get().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool value) {
    PhysicsWorld2D::Get().queriesHitTriggers = value;
}
bool Physics2D::queriesStartInColliders() {
    return PhysicsWorld2D::Get().queriesStartInColliders;
}
void Physics2D::SetQueriesStartInColliders(bool value) {
    PhysicsWorld2D::Get().queriesStartInColliders = value;
}

RayHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                            std::int32_t layerMask) {
    const auto hits = CastAll(origin, direction, distance, layerMask);
    // The hits are sorted by distance, so the front one is the nearest; a miss gives a default
    // RayHit2D.
    return hits.empty() ? RayHit2D{} : hits.front();
}

std::vector<RayHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction,
                                            float distance, std::int32_t layerMask) {
    return CastAll(origin, direction, distance, layerMask);
}

RayHit2D Physics2D::Linecast(const Vector2& start, const Vector2& end, std::int32_t layerMask) {
    const Vector2 delta = end - start;
    // The difference serves as both direction and length: from (1, 1) to (4, 5) it is (3, 4), so
    // the cast is 5 long.
    return Raycast(start, delta, delta.magnitude(), layerMask);
}

Collider2D* Physics2D::OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                  std::int32_t layerMask) {
    const auto found = OverlapBoxAll(point, size, angle, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  std::int32_t layerMask) {
    b2PolygonShape box;
    // SetAsBox takes half extents, so size (2, -4) becomes 1 by 2, the sign being dropped. A zero
    // size is raised to b2_epsilon so that the polygon's edges keep some length.
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_epsilon),
                 std::max(std::fabs(size.y) * 0.5f, b2_epsilon));
    // The query box is exact: only the colliders' own skin makes touching count.
    box.m_radius = 0.0f;
    return OverlapShape(box, b2Transform(b2Vec2(point.x, point.y), b2Rot(angle * math::Deg2Rad)), layerMask);
}

Collider2D* Physics2D::OverlapCircle(const Vector2& point, float radius, std::int32_t layerMask) {
    const auto found = OverlapCircleAll(point, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(const Vector2& point, float radius,
                                                     std::int32_t layerMask) {
    b2CircleShape circle;
    // A negative radius is treated as 0, which leaves a single point that can still touch a
    // collider's skin.
    circle.m_radius = std::max(radius, 0.0f);
    return OverlapShape(circle, b2Transform(b2Vec2(point.x, point.y), b2Rot(0.0f)), layerMask);
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, std::int32_t layerMask) {
    PhysicsWorld2D::Get().SyncAll();
    const b2Vec2 p(point.x, point.y);
    std::vector<Collider2D*> found;
    for (const b2Fixture* fixture : FixturesAt(p)) {
        Collider2D* collider = ColliderOf(fixture);
        // TestPoint ignores the polygon skin and is false for edges, so this can miss a collider
        // that OverlapCircle with radius 0 finds.
        if (Accepts(collider, layerMask) && fixture->TestPoint(p)) found.push_back(collider);
    }
    SortByCreation(found);
    return found.empty() ? nullptr : found.front();
}

int Physics2D::OverlapCollider(Collider2D* collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    // Old contents go even when the collider is null, so the list and the returned count agree.
    results.clear();
    if (collider == nullptr) return 0;
    // Must come before the loop over fixtures_, because a sync may rebuild the collider's shapes.
    PhysicsWorld2D::Get().SyncAll();
    for (const b2Fixture* own : collider->fixtures_) {
        const b2Shape* shape = own->GetShape();
        const b2Transform& transform = own->GetBody()->GetTransform();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, transform, child);
            for (b2Fixture* fixture : FixturesIn(box)) {
                Collider2D* other = ColliderOf(fixture);
                if (other == nullptr || other == collider) continue;
                // Triggers are judged by the filter alone here; the queriesHitTriggers setting
                // plays no part.
                if (!filter.useTriggers && other->isTrigger()) continue;
                if (filter.useLayerMask && !OnLayers(other, filter.layerMask)) continue;
                if (Touches(*shape, transform, fixture)) results.push_back(other);
            }
        }
    }
    // A neighbour met through several fixtures was added more than once, so the count is taken
    // after duplicates are removed.
    SortByCreation(results);
    return static_cast<int>(results.size());
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (a == nullptr || b == nullptr) {
        Log::Error("Physics2D.IgnoreCollision needs two colliders.");
        return;
    }
    // A collider paired with itself is dropped without a log entry.
    if (a == b) return;
    PhysicsWorld2D::Get().SetIgnoreCollision(a, b, ignore);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!CheckLayers(layer1, layer2)) return;
    PhysicsWorld2D::Get().SetIgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    // A bad layer number is logged and answered with false, the same answer as for a pair that is
    // not ignored.
    if (!CheckLayers(layer1, layer2)) return false;
    return PhysicsWorld2D::Get().GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace engine
