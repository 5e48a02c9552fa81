/*
 * Moves an upright capsule by sweeping it through the collision world instead of letting the
 * solver push it. Move first frees the capsule from overlaps, then tries the path up, sideways and
 * down, and writes only the chosen end point to the transform. While a try runs, flags_ and
 * touches_ are scratch space; afterwards they hold the result, and the touches are handed to the
 * object's components last. The body stood on is remembered with its pose, from which Carry works
 * out how far to take the capsule along.
 */
#include "engine/physics3d/CharacterCapsule.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ControllerHit.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/physics3d/ShapeSurface.h"

namespace engine {
namespace {

// Each hit uses up one round; what is left of a slide after four hits is dropped.
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Hits closer to parallel than this are grazes, not obstacles.
constexpr float kFacing = -1e-3f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

btTransform At(const Vector3& centre) {
    return btTransform(btQuaternion::getIdentity(), ToBt(centre));
}

}  // namespace

// The nearest blocking hit of a Cast, in world space: distance is metres travelled by the
// capsule's centre, normal has unit length, and part is the child index in a compound shape or -1.
struct CharacterCapsule::Sweep {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
    const btCollisionObject* object = nullptr;
    int part = -1;
};

CharacterCapsule::CharacterCapsule() = default;

CharacterCapsule::CharacterCapsule(float radius, float height) : radius_(radius), height_(height) {}

CharacterCapsule::~CharacterCapsule() {
    if (registered_) PhysicsWorld3D::Get().RemoveCapsule(this);
}

void CharacterCapsule::OnEnabled() {
    Collider::OnEnabled();
    PhysicsWorld3D::Get().AddCapsule(this);
}

// Undoes OnEnabled in reverse order and forgets the ground, so a capsule enabled again elsewhere
// is not carried by the body it last stood on.
void CharacterCapsule::OnDisabled() {
    PhysicsWorld3D::Get().RemoveCapsule(this);
    Collider::OnDisabled();
    grounded_ = false;
    ground_ = nullptr;
}

// The scale is ignored: radius_ and height_ are world sizes whatever the object's scale.
std::unique_ptr<btCollisionShape> CharacterCapsule::BuildShape(const Vector3&) const {
    if (!(radius_ > 0.0f) || !std::isfinite(radius_) || !std::isfinite(height_)) return nullptr;
    return std::make_unique<btCapsuleShape>(radius_, std::max(0.0f, height_ - 2.0f * radius_));
}

void CharacterCapsule::LocalTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    AppendCapsuleSurface(center(), 1, radius_, std::max(0.0f, height_ - 2.0f * radius_), vertices, triangles);
}

void CharacterCapsule::SetRadius(float value) {
    // A value that is not finite keeps the old radius. The height then grows if needed to stay at
    // least two radii: radius 0.6 raises a height of 1 to 1.2.
    radius_ = std::isfinite(value) ? std::max(0.001f, value) : radius_;
    height_ = std::max(height_, 2.0f * radius_);
    GeometryChanged();
}

void CharacterCapsule::SetStepOffset(float value) {
    stepOffset_ = std::isfinite(value) ? std::max(0.0f, value) : stepOffset_;
}

void CharacterCapsule::SetSlopeLimit(float degrees) {
    slopeLimit_ = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 90.0f) : slopeLimit_;
}

void CharacterCapsule::SetSkinWidth(float value) {
    skinWidth_ = std::isfinite(value) ? std::max(0.0001f, value) : skinWidth_;
}

Vector3 CharacterCapsule::Centre() const {
    return transform()->TransformPoint(center());
}

// Shifts the transform by the difference between the centres, so an offset collider centre is
// kept. The Bullet object and its bounding box are updated at once, because later queries would
// otherwise find the capsule at its old place.
void CharacterCapsule::PlaceCentre(const Vector3& centre) {
    Transform* t = transform();
    t->SetPosition(t->position() + (centre - Centre()));
    if (object_ != nullptr) {
        object_->setWorldTransform(PoseFromTransform());
        PhysicsWorld3D::Get().world().updateSingleAabb(object_.get());
    }
}

// The normal's y is the cosine of the slope angle. The extra 0.01 degrees absorbs rounding: at a
// limit of 45 the bound is about 0.70698, so an exact 45 degree slope (0.70711) still counts as
// walkable.
bool CharacterCapsule::Walkable(const Vector3& normal) const {
    return normal.y >= std::cos((slopeLimit_ + 0.01f) * math::Deg2Rad);
}

// The filter shared by the sweeps, the overlap test and the edge ray. It leaves out the capsule
// itself, objects without contact response, and colliders on the capsule's own transform
// hierarchy, which would otherwise block their parent.
bool CharacterCapsule::Blocks(const btCollisionObject* object) const {
    if (object == nullptr || object == object_.get()) return false;
    if ((object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0) return false;
    const auto* owner = static_cast<const Component*>(object->getUserPointer());
    if (owner == nullptr || owner->transform()->IsChildOf(transform())) return false;
    return PhysicsWorld3D::Get().ShouldCollide(object_.get(), object);
}

// Sweeps the current shape from one centre to another and fills hit only when it returns true.
// Moves shorter than a micrometre count as free, which also keeps the division by length away from
// zero.
bool CharacterCapsule::Cast(const Vector3& from, const Vector3& delta, Sweep& hit) const {
    const float length = delta.magnitude();
    if (length < 1e-6f || shape_ == nullptr) return false;
    const btVector3 direction = ToBt(delta / length);
    struct Collector : public btCollisionWorld::ConvexResultCallback {
        Collector(const CharacterCapsule* owner, const btVector3& dir) : owner_(owner), dir_(dir) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return owner_->Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            btVector3 normal = result.m_hitNormalLocal;
            if (!normalInWorldSpace)
                normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
            // A surface the capsule moves along or away from must not stop it, or a slide along a
            // wall would catch on that same wall. Farther hits are dropped as well.
            if (normal.dot(dir_) > kFacing || result.m_hitFraction >= m_closestHitFraction)
                return m_closestHitFraction;
            m_closestHitFraction = result.m_hitFraction;
            found = true;
            fraction = result.m_hitFraction;
            this->normal = normal;
            point = result.m_hitPointLocal;
            object = result.m_hitCollisionObject;
            // For a child of a compound shape Bullet reports shape part -1 and puts the child
            // index in the triangle index. For a triangle mesh that field is a real triangle, so
            // part stays -1.
            part = result.m_localShapeInfo != nullptr && result.m_localShapeInfo->m_shapePart == -1
                       ? result.m_localShapeInfo->m_triangleIndex
                       : -1;
            return m_closestHitFraction;
        }
        const CharacterCapsule* owner_;
        btVector3 dir_;
        bool found = false;
        float fraction = 1.0f;
        btVector3 normal{0, 0, 0};
        btVector3 point{0, 0, 0};
        const btCollisionObject* object = nullptr;
        int part = -1;
    };
    Collector collector(this, direction);
    const auto* convex = static_cast<const btConvexShape*>(shape_.get());
    PhysicsWorld3D::Get().world().convexSweepTest(convex, At(from), At(from + delta), collector, 0.0f);
    if (!collector.found) return false;
    hit.distance = collector.fraction * length;
    hit.normal = FromBt(collector.normal).normalized();
    hit.point = FromBt(collector.point);
    hit.object = collector.object;
    hit.part = collector.part;
    return true;
}

// Pushes the capsule out of what it overlaps and returns the freed centre. Leaving one object can
// press it into another, so it tests again up to four times and stops early once the push is
// negligible.
Vector3 CharacterCapsule::Recover(Vector3 centre) {
    auto& world = PhysicsWorld3D::Get();
    for (int i = 0; i < kRecoverIterations; ++i) {
        object_->setWorldTransform(At(centre));
        struct Overlaps : public btCollisionWorld::ContactResultCallback {
            explicit Overlaps(const CharacterCapsule* owner) : owner_(owner) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return owner_->Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                const float depth = -point.getDistance();
                if (depth <= 0.0f) return 0;
                // Bullet's normal points from the second object to the first.
                const btVector3 normal = wrap0->getCollisionObject() == owner_->object_.get()
                                             ? point.m_normalWorldOnB
                                             : -point.m_normalWorldOnB;
                // Adds only what the push so far lacks along this normal, so several contacts on
                // one wall do not add up: depths 0.02 and 0.03 with the same normal give 0.03, not
                // 0.05.
                const float along = push.dot(normal);
                if (along < depth) push += normal * (depth - along);
                return 0;
            }
            const CharacterCapsule* owner_;
            btVector3 push{0, 0, 0};
        };
        Overlaps overlaps(this);
        world.world().contactTest(object_.get(), overlaps);
        if (overlaps.push.length2() < 1e-10f) break;
        // Half a skin extra leaves a small gap, so the following sweeps do not start in contact.
        centre += FromBt(overlaps.push) + FromBt(overlaps.push.normalized()) * (skinWidth_ * 0.5f);
    }
    // The last round may have moved the centre after the object was placed, so the object is
    // brought level with it.
    object_->setWorldTransform(At(centre));
    return centre;
}

bool CharacterCapsule::OnEdge(const Sweep& hit, const Vector3& centre, float feet) const {
    // Resting on the rim of a step the capsule touches a corner, whose normal is steep although the
    // surface beyond it is flat: look straight down just past the corner. A rim higher than a step
    // above where the move began is a ledge, which the rounded bottom must not ride up.
    if (hit.point.y - feet > stepOffset_ + 2.0f * skinWidth_) return false;
    Vector3 outward(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
    outward = outward.normalized();
    // The ray starts 2 cm past the corner and 5 cm above it and runs 10 cm down, so it finds a top
    // surface up to 5 cm below the corner.
    const Vector3 from = hit.point + outward * 0.02f + Vector3(0.0f, 0.05f, 0.0f);
    struct Down : public btCollisionWorld::ClosestRayResultCallback {
        Down(const CharacterCapsule* owner, const btVector3& a, const btVector3& b)
            : ClosestRayResultCallback(a, b), owner_(owner) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return owner_->Blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        const CharacterCapsule* owner_;
    };
    const btVector3 a = ToBt(from);
    const btVector3 b = ToBt(from - Vector3(0.0f, 0.1f, 0.0f));
    Down down(this, a, b);
    PhysicsWorld3D::Get().world().rayTest(a, b, down);
    return down.hasHit() && Walkable(FromBt(down.m_hitNormalWorld).normalized());
}

// Keeps one touch per collider, the first one met, so a collider hit in several sweeps of a move
// is reported once.
void CharacterCapsule::Note(const Sweep& hit) {
    Collider* collider = PhysicsWorld3D::ColliderOf(hit.object, hit.part);
    if (collider == nullptr) return;
    for (const Touch& touch : touches_)
        if (touch.collider.get() == collider) return;
    touches_.push_back({Ref<Collider>(collider), hit.point, hit.normal});
}

Vector3 CharacterCapsule::Slide(Vector3 centre, Vector3 move, bool record) {
    for (int i = 0; i < kSlideIterations && move.sqrMagnitude() > 1e-12f; ++i) {
        Sweep hit;
        if (!Cast(centre, move, hit)) {
            centre += move;
            break;
        }
        const float length = move.magnitude();
        const Vector3 direction = move / length;
        // Stops one skin short of the surface. When the capsule is already closer than that it
        // stays put instead of backing off.
        const float advance = std::max(0.0f, hit.distance - skinWidth_);
        centre += direction * advance;
        if (record) Note(hit);
        Vector3 rest = direction * (length - advance);
        if (Walkable(hit.normal)) {
            // Up a walkable slope: along its plane.
            rest = rest - hit.normal * Vector3::Dot(rest, hit.normal);
        } else {
            flags_ = flags_ | (hit.normal.y < -0.1f ? MoveFlags::Above : MoveFlags::Sides);
            // Only the horizontal part of the normal is used, so a steep face turns the move aside
            // without lifting it. A rest of (0.6, 0, 0.8) against a wall with normal (-1, 0, 0)
            // becomes (0, 0, 0.8).
            const Vector3 flat = Vector3(hit.normal.x, 0.0f, hit.normal.z).normalized();
            // A flat ceiling has no horizontal direction to slide along, so the move ends here.
            if (flat == Vector3::zero) break;
            rest = rest - flat * Vector3::Dot(rest, flat);
        }
        move = rest;
    }
    return centre;
}

// Stores the pose at the moment of contact as the reference for Carry. A collider without a body
// leaves no ground to ride on, though the capsule can still be grounded.
void CharacterCapsule::SetGround(const Sweep& hit) {
    Body3D* body = PhysicsWorld3D::BodyOf(hit.object);
    if (body != nullptr && body->body_ != nullptr) {
        ground_ = body;
        groundPose_ = body->body_->getWorldTransform();
    } else {
        ground_ = nullptr;
    }
}

MoveFlags CharacterCapsule::Move(const Vector3& displacement) {
    if (!registered_) return MoveFlags::None;
    if (!Finite(displacement)) {
        Log::Warning("CharacterCapsule on '" + sceneObject()->name +
                     "': a move that is not a number was ignored.");
        return flags_;
    }
    if (moving_) {
        Log::Warning("CharacterCapsule on '" + sceneObject()->name +
                     "': Move called from its own hit callback.");
        return flags_;
    }
    auto& world = PhysicsWorld3D::Get();
    // Brings the collision world up to date before any query; the object is checked only
    // afterwards.
    world.SyncAll();
    if (object_ == nullptr) return MoveFlags::None;
    // Taken before the overlaps are resolved, so velocity_ includes the push out of them.
    const Vector3 start = Centre();
    const Vector3 from = Recover(start);
    const bool wasGrounded = grounded_;
    const Vector3 side(displacement.x, 0.0f, displacement.z);
    const float rise = std::max(0.0f, displacement.y);
    const float fall = std::max(0.0f, -displacement.y);

    struct Outcome {
        Vector3 centre;
        bool grounded = false;
        MoveFlags flags = MoveFlags::None;
        std::vector<Touch> touches;
        Sweep ground;
        bool hasGround = false;
    };
    // Tries the whole move from the same freed centre with a given step lift. It changes no
    // transform, so a second try can follow and the better one be kept; flags and touches start
    // empty each time.
    const auto attempt = [&](float lift) {
        flags_ = MoveFlags::None;
        touches_.clear();
        Outcome out;
        Vector3 c = from;
        // Up: the step lift and the rising part of the move.
        float lifted = 0.0f;
        if (lift + rise > 0.0f) {
            Sweep hit;
            float moved = lift + rise;
            if (Cast(c, Vector3(0.0f, lift + rise, 0.0f), hit)) {
                moved = std::max(0.0f, hit.distance - skinWidth_);
                // A ceiling counts as a hit only when the move itself rises. One that merely cuts
                // the step lift short is not reported.
                if (rise > 0.0f) {
                    flags_ = flags_ | MoveFlags::Above;
                    Note(hit);
                }
            }
            // The part of the climb that belongs to the lift and has to be undone. With lift 0.3,
            // rise 0.2 and room for 0.4, lifted is 0.3 and the move keeps 0.1 of its rise.
            lifted = std::min(lift, moved);
            c.y += moved;
        }
        c = Slide(c, side, true);
        // Down: undo the lift, the falling part, and when grounded and not rising, the step down.
        const float needed = lifted + fall;
        // Looking one step farther down keeps a walking capsule on stairs and downhill slopes. A
        // rising move skips it, or a jump would be pulled back to the ground.
        const float snap = wasGrounded && rise <= 0.0f ? stepOffset_ : 0.0f;
        if (needed + snap > 0.0f) {
            Sweep hit;
            if (!Cast(c, Vector3(0.0f, -(needed + snap), 0.0f), hit)) {
                // Nothing within reach: only the lift and the fall are applied. Adding the snap as
                // well would drop the capsule by a step at every ledge.
                c.y -= needed;
            } else {
                const float moved = std::max(0.0f, hit.distance - skinWidth_);
                // The feet are measured at the start of the move, not at the lifted height, so the
                // lift does not make a high ledge look like a step.
                const bool ground = Walkable(hit.normal) || OnEdge(hit, c, from.y - height_ * 0.5f);
                // Ground counts over the whole reach, a steep surface only if the required descent
                // gets to it. With needed 0.1 and snap 0.3, a steep hit at 0.25 is ignored.
                if (ground || hit.distance <= needed + skinWidth_) {
                    if (ground) {
                        c.y -= moved;
                        out.grounded = true;
                        out.ground = hit;
                        out.hasGround = true;
                        flags_ = flags_ | MoveFlags::Below;
                    } else {
                        // Steep ground: down as far as it lets, then along it.
                        c.y -= moved;
                        flags_ = flags_ | MoveFlags::Sides;
                        const Vector3 rest(0.0f, -(needed - moved), 0.0f);
                        c = Slide(c, rest - hit.normal * Vector3::Dot(rest, hit.normal), true);
                    }
                    Note(hit);
                } else {
                    c.y -= needed;
                }
            }
        }
        out.centre = c;
        out.flags = flags_;
        out.touches = touches_;
        return out;
    };

    // The lift clears a step of exactly the step offset.
    const float lift = wasGrounded && side.sqrMagnitude() > 1e-12f ? stepOffset_ + 2.0f * skinWidth_ : 0.0f;
    Outcome outcome = attempt(lift);
    if (lift > 0.0f && (!outcome.grounded || HasFlag(outcome.flags, MoveFlags::Sides | MoveFlags::Above))) {
        // A lift that ends off walkable ground climbed something too steep or too high, and one that met
        // something may have met a low ceiling: the move without it wins when it gets farther.
        Outcome flat = attempt(0.0f);
        const auto progress = [&](const Outcome& o) {
            return Vector3(o.centre.x - from.x, 0.0f, o.centre.z - from.z).sqrMagnitude();
        };
        // Distances are horizontal and squared. The small margin lets the lifted try win a tie,
        // while one that ended without ground loses outright.
        if (!outcome.grounded || progress(flat) > progress(outcome) + 1e-8f) outcome = std::move(flat);
    }

    PlaceCentre(outcome.centre);
    grounded_ = outcome.grounded;
    // The members may still hold the values of the discarded try, so the chosen outcome is copied
    // back.
    flags_ = outcome.flags;
    touches_ = std::move(outcome.touches);
    if (outcome.hasGround)
        SetGround(outcome.ground);
    else
        ground_ = nullptr;
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (outcome.centre - start) / dt : Vector3::zero;
    RefreshStamp();
    // Runs after position, ground and velocity are stored, so a callback reads the finished move.
    DeliverHits(displacement);
    return flags_;
}

void CharacterCapsule::DeliverHits(const Vector3& displacement) {
    if (touches_.empty()) return;
    // The list is taken over before any callback runs. Callbacks may destroy colliders or this
    // object, so both are reached through Ref and checked again before use.
    const std::vector<Touch> touches = std::move(touches_);
    touches_.clear();
    const Ref<SceneObject> self(sceneObject());
    const float length = displacement.magnitude();
    // Makes a Move called from a callback return early instead of starting a nested move.
    moving_ = true;
    for (const Touch& touch : touches) {
        Collider* collider = touch.collider.get();
        if (collider == nullptr || collider->IsDestroyRequested()) continue;
        ControllerHit hit;
        hit.controller = this;
        hit.collider = collider;
        hit.body = collider->attached_;
        hit.sceneObject = collider->sceneObject();
        hit.transform = collider->transform();
        hit.point = touch.point;
        hit.normal = touch.normal;
        hit.moveDirection = length > 0.0f ? displacement / length : Vector3::zero;
        hit.moveLength = length;
        std::vector<Ref<Component>> targets;
        if (self.get() == nullptr) break;
        // A copy of the component list, since a callback may add or remove components while it is
        // walked.
        for (const auto& component : self->components()) targets.emplace_back(component.get());
        for (const Ref<Component>& target : targets) {
            Component* component = target.get();
            if (self.get() == nullptr || !self->activeInHierarchy()) break;
            if (component == nullptr || component->IsDestroyRequested() || !component->isActiveAndEnabled())
                continue;
            component->OnControllerHit(hit);
        }
    }
    moving_ = false;
}

// Returns the height actually reached, which can be less than asked for when there is no room.
// Shrinking needs no room and skips the sweeps. These use the old shape, as height_ changes only
// after them.
float CharacterCapsule::SetHeight(float value) {
    if (!std::isfinite(value)) return height_;
    value = std::max(value, 2.0f * radius_);
    const float change = value - height_;
    if (std::fabs(change) < 1e-7f) return height_;
    auto& world = PhysicsWorld3D::Get();
    world.SyncAll();
    const bool placed = registered_ && object_ != nullptr;
    Vector3 centre = placed ? Centre() : Vector3::zero;
    float grow = change;
    if (change > 0.0f && placed) {
        // Only as far as there is room: above the feet when grounded, both ways in the air.
        Sweep hit;
        if (grounded_) {
            if (Cast(centre, Vector3(0.0f, change, 0.0f), hit))
                grow = std::max(0.0f, hit.distance - 2.0f * skinWidth_);
        } else {
            // Growth in the air is the same at both ends, so the tighter side decides. For a
            // change of 1, a ceiling that leaves 0.3 cuts room to 0.3, the downward sweep may cut
            // it further, and the height grows by twice the result.
            float room = change * 0.5f;
            if (Cast(centre, Vector3(0.0f, room, 0.0f), hit))
                room = std::max(0.0f, hit.distance - 2.0f * skinWidth_);
            if (Cast(centre, Vector3(0.0f, -room, 0.0f), hit))
                room = std::max(0.0f, hit.distance - 2.0f * skinWidth_);
            grow = room * 2.0f;
        }
    }
    height_ += grow;
    GeometryChanged();
    // Moving the centre by half the change keeps the feet in place: growing from 1 to 2 raises it
    // by 0.5, and shrinking back lowers it by 0.5.
    if (placed && grounded_) PlaceCentre(centre + Vector3(0.0f, grow * 0.5f, 0.0f));
    world.SyncAll();
    return height_;
}

// Applies the ground body's motion since the stored pose. The new pose is stored straight away, so
// the same motion is not applied twice. No sweep is made; an overlap this causes is left to
// Recover in the next Move.
void CharacterCapsule::Carry() {
    Body3D* body = ground_.get();
    if (body == nullptr || body->body_ == nullptr || !registered_) return;
    const btTransform now = body->body_->getWorldTransform();
    if (SamePose(now, groundPose_)) return;
    // The motion from the old pose to the new one in world space, so it can be applied directly to
    // a world point. It covers turning too: a capsule at the rim of a turntable follows the
    // circle.
    const btTransform delta = now * groundPose_.inverse();
    groundPose_ = now;
    const Vector3 centre = FromBt(delta * ToBt(Centre()));
    // Only the turn about the vertical carries over; the capsule stays upright.
    const btVector3 ahead = quatRotate(delta.getRotation(), btVector3(0, 0, 1));
    // Follows where the forward axis ends up: a quarter turn about y takes (0, 0, 1) to (1, 0, 0),
    // which gives 90 degrees.
    const float yaw = std::atan2(ahead.x(), ahead.z()) * math::Rad2Deg;
    Transform* t = transform();
    if (std::fabs(yaw) > 1e-6f) t->SetRotation(Quaternion::AngleAxis(yaw, Vector3::up) * t->rotation());
    // Comes after the rotation, because turning the transform shifts an offset centre; this puts
    // it back on the carried point.
    PlaceCentre(centre);
    RefreshStamp();
}

}  // namespace engine
