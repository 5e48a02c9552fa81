/*
 * Keeps a scene object's collision shape and its Bullet counterpart in step with the object's
 * transform and the body above it. Setters only raise dirty flags. Sync later compares those flags
 * and a stamp of the transforms, and calls Rebuild when something differs. Rebuild reattaches,
 * remakes the shape if needed, then either hands it to the body's shape or keeps it in a collision
 * object of its own. Queries on attachment, bounds and containment sync the world first, so they
 * see pending changes.
 */
#include "engine/physics3d/Collider.h"

#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/ContactTracker3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {
namespace {

const PhysicsMaterial& DefaultMaterial() {
    static const PhysicsMaterial material;
    return material;
}

// The sign is dropped, so an object mirrored with scale (-2, 1, 1) gets the same shape as one
// scaled (2, 1, 1).
Vector3 Magnitudes(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (registered_) PhysicsWorld3D::Get().RemoveCollider(this);
}

void Collider::OnEnabled() {
    PhysicsWorld3D::Get().AddCollider(this);
}

void Collider::OnDisabled() {
    auto& world = PhysicsWorld3D::Get();
    // Reported only when the object itself went inactive, not when just this component was
    // switched off, and before the collider leaves the world.
    if (!sceneObject()->activeInHierarchy()) world.contacts().NoteDeactivated(sceneObject());
    world.RemoveCollider(this);
}

void Collider::OnDestroyed() {
    PhysicsWorld3D::Get().ForgetCollider(this);
}

void Collider::SetCenter(const Vector3& value) {
    center_ = value;
    GeometryChanged();
}

// The flag decides whether the collider can be part of a body's shape, so a change is marked as a
// geometry change to make the next Sync run Rebuild.
void Collider::SetIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    GeometryChanged();
}

void Collider::SetSharedMaterial(const PhysicsMaterial* material) {
    // The material is copied, so later edits to the caller's struct have no effect until it is set
    // again.
    if (material != nullptr)
        material_ = *material;
    else
        material_.reset();
    ApplyMaterial();
}

void Collider::GeometryChanged() {
    geometryDirty_ = true;
}

void Collider::ApplyMaterial() {
    const PhysicsMaterial& material = material_ ? *material_ : DefaultMaterial();
    btCollisionObject* object = object_.get();
    // A collider inside a body has no object of its own, and the body holds a single friction and
    // bounciness. Only the collider that PartAt(-1) returns may set them; for the others the call
    // does nothing.
    if (object == nullptr && inBody_ && attached_ != nullptr && attached_->PartAt(-1) == this)
        object = attached_->body_.get();
    if (object == nullptr) return;
    object->setFriction(material.friction);
    object->setRestitution(material.bounciness);
}

// Walks from the collider's own object up through its parents and takes the first Body3D that has
// a live Bullet body. One without it is passed over, and the search goes on upwards.
Body3D* Collider::ResolveAttachment() const {
    if (standsAlone()) return nullptr;
    for (const Transform* t = transform(); t != nullptr; t = t->parent())
        for (const auto& component : t->sceneObject()->components())
            if (auto* body = dynamic_cast<Body3D*>(component.get());
                body != nullptr && body->body_ != nullptr)
                return body;
    return nullptr;
}

Body3D* Collider::attachedBody() const {
    if (!registered_) return ResolveAttachment();
    PhysicsWorld3D::Get().SyncAll();
    return attached_;
}

bool Collider::isStatic() const {
    const Body3D* body = attachedBody();
    return body == nullptr || body->bodyType() == BodyType::Static;
}

void Collider::Sync() {
    if (!registered_) return;
    // The stamp covers the body's transform as well as the collider's, because the pose relative
    // to the body changes when either moves.
    const bool moved = !stamp_.Matches(transform(), attached_ != nullptr ? attached_->transform() : nullptr);
    Body3D* body = attachmentDirty_ || moved ? ResolveAttachment() : attached_;
    attachmentDirty_ = false;
    const bool built = shape_ != nullptr;
    if (body == attached_ && built && !geometryDirty_ && !moved) return;
    Rebuild(body);
}

btTransform Collider::PoseFromTransform() const {
    const Transform* t = transform();
    // A btTransform holds no scale, so scale reaches the centre through TransformPoint and the
    // shape through BuildShape.
    return btTransform(ToBt(t->rotation()), ToBt(t->TransformPoint(center_)));
}

void Collider::Rebuild(Body3D* body) {
    if (body != attached_) {
        Detach();
        if (body != nullptr) {
            attached_ = body;
            body->colliders_.push_back(this);
        }
    }
    const Vector3 scale = Magnitudes(transform()->lossyScale());
    bool shapeChanged = false;
    std::unique_ptr<btCollisionShape> retired;
    if (geometryDirty_ || shape_ == nullptr || scale != builtScale_) {
        // The old shape stays alive until nothing in the world points at it any more.
        retired = std::move(shape_);
        shape_ = BuildShape(scale);
        builtScale_ = scale;
        shapeChanged = true;
        // Warned once per empty spell: the flag is cleared as soon as a shape can be built again.
        if (shape_ == nullptr && !warnedEmpty_) {
            warnedEmpty_ = true;
            Log::Warning(
                TypeName() + " on '" + sceneObject()->name +
                "' encloses no volume; it takes no part in physics until its shape or scale changes.");
        }
        if (shape_ != nullptr) warnedEmpty_ = false;
    }
    geometryDirty_ = false;
    const btTransform world = PoseFromTransform();
    const bool part = attached_ != nullptr && !isTrigger_ && isConvex() && shape_ != nullptr;
    if (attached_ != nullptr) {
        // The pose as seen from the body: with no rotation, a body at (10, 0, 0) and a collider at
        // (12, 1, 0) give (2, 1, 0).
        const btTransform local = attached_->lastPose_.inverse() * world;
        // The body's shape is remade when this collider joins or leaves it, or when a part changes
        // shape or shifts within it. A trigger moving on its body costs no such rebuild.
        const bool partChanged = part != inBody_ || (part && (shapeChanged || !SamePose(local, local_)));
        local_ = local;
        inBody_ = part;
        if (part) DestroyObject();
        if (partChanged) attached_->RebuildShape();
    }
    if (!part) {
        if (shape_ == nullptr)
            DestroyObject();
        else
            EnsureObject(world, shapeChanged);
    }
    retired.reset();
    RefreshStamp();
}

void Collider::EnsureObject(const btTransform& world, bool shapeChanged) {
    auto& physics = PhysicsWorld3D::Get();
    // Without a body, or on a static one, the object is static; otherwise it is kinematic, placed
    // by this code and not by the solver.
    const bool moving = standsAlone() || (attached_ != nullptr && attached_->bodyType() != BodyType::Static);
    int flags = 0;
    if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    const bool fresh = object_ == nullptr;
    if (fresh) {
        object_ = std::make_unique<btCollisionObject>();
        object_->setUserPointer(this);
        object_->setUserIndex(static_cast<int>(ObjectKind::Collider));
    }
    // Bullet takes the group and mask when an object is added, so a change of flags means removing
    // it and adding it again below. A bodiless trigger turned solid goes from flags 5 (static 1 +
    // no response 4) to 1.
    const bool regroup = !fresh && object_->getCollisionFlags() != flags;
    if (regroup) physics.world().removeCollisionObject(object_.get());
    object_->setCollisionFlags(flags);
    object_->setCollisionShape(shape_.get());
    object_->setWorldTransform(world);
    object_->setInterpolationWorldTransform(world);
    // Bullet skips work on sleeping objects, so one that is moved from outside is kept awake.
    if (moving) object_->forceActivationState(DISABLE_DEACTIVATION);
    ApplyMaterial();
    if (fresh || regroup) {
        // Triggers meet nothing in the step (their overlaps are tested after it); moving objects meet
        // what moves; static ones what is not static.
        int group = btBroadphaseProxy::StaticFilter;
        int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        if (isTrigger_) {
            group = btBroadphaseProxy::SensorTrigger;
            mask = 0;
        } else if (standsAlone()) {
            group = btBroadphaseProxy::KinematicFilter;
        }
        physics.world().addCollisionObject(object_.get(), group, mask);
    } else {
        if (shapeChanged) physics.Refilter(object_.get());
        physics.world().updateSingleAabb(object_.get());
    }
}

// The reverse of the relative pose worked out in Rebuild: an unrotated body at (10, 5, 0) with
// local (2, 1, 0) puts the object at (12, 6, 0). Parts have no object and return at once.
void Collider::FollowBody() {
    if (object_ == nullptr || attached_ == nullptr || attached_->body_ == nullptr) return;
    const btTransform world = attached_->body_->getWorldTransform() * local_;
    object_->setWorldTransform(world);
    object_->setInterpolationWorldTransform(world);
    PhysicsWorld3D::Get().world().updateSingleAabb(object_.get());
}

void Collider::RefreshStamp() {
    stamp_.Capture(transform(), attached_ != nullptr ? attached_->transform() : nullptr);
}

void Collider::Detach() {
    if (attached_ == nullptr) return;
    Body3D* body = attached_;
    attached_ = nullptr;
    // The collider leaves the list and inBody_ is cleared before the body is reshaped. Clearing
    // inBody_ also makes joining another body count as a change in Rebuild.
    std::erase(body->colliders_, this);
    const bool wasPart = inBody_;
    inBody_ = false;
    if (wasPart) body->RebuildShape();
    attachmentDirty_ = true;
    stamp_.Clear();
}

void Collider::DestroyObject() {
    if (object_ == nullptr) return;
    PhysicsWorld3D::Get().world().removeCollisionObject(object_.get());
    object_.reset();
}

// The own object's pose comes first, then the body's pose times the relative one for a part, and
// the transform only when neither exists.
btTransform Collider::ShapePose() const {
    if (object_ != nullptr) return object_->getWorldTransform();
    if (inBody_ && attached_ != nullptr && attached_->body_ != nullptr)
        return attached_->body_->getWorldTransform() * local_;
    return PoseFromTransform();
}

Bounds Collider::bounds() const {
    PhysicsWorld3D::Get().SyncAll();
    if (!registered_ || shape_ == nullptr) return Bounds();
    btVector3 low;
    btVector3 high;
    shape_->getAabb(ShapePose(), low, high);
    Bounds out;
    out.SetMinMax(FromBt(low), FromBt(high));
    return out;
}

bool Collider::ContainsPoint(const Vector3& point) const {
    PhysicsWorld3D::Get().SyncAll();
    return Contains(ToBt(point));
}

bool Collider::Contains(const btVector3& point) const {
    // The cast below is valid only for convex shapes, so this test must stay ahead of it.
    if (!registered_ || shape_ == nullptr || !shape_->isConvex()) return false;
    btGjkEpaSolver2::sResults results;
    const auto* convex = static_cast<const btConvexShape*>(shape_.get());
    // The distance is negative inside: for a sphere of radius 1, a point 0.5 from the centre gives
    // about -0.5 and counts, one 2 away gives 1 and does not.
    return btGjkEpaSolver2::SignedDistance(point, 0.0f, convex, ShapePose(), results) < 0.0f;
}

void Collider::AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
    std::vector<Vector3> local;
    std::vector<int> indices;
    LocalTriangles(local, indices);
    // Indices are shifted past the vertices already there: with 8 in the list, local index 0
    // becomes 8.
    const int base = static_cast<int>(vertices.size());
    const Transform* t = transform();
    for (const Vector3& v : local) vertices.push_back(t->TransformPoint(v));
    for (int index : indices) triangles.push_back(base + index);
}

}  // namespace engine
