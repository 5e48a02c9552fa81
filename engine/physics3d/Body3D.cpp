/*
 * Ties a transform to a Bullet rigid body that lives from CreateBody to DestroyBody; outside that
 * span the velocities rest in fields. SyncFromTransform pushes outside moves into Bullet,
 * PrepareStep turns pending moves, drag and angular acceleration into poses or velocities,
 * FinishStep takes back the borrowed velocities, and WriteToTransform hands simulated poses to the
 * transform. These steps share lastPose_ and the stamp to tell the body's own writes from moves
 * made elsewhere. Attached colliders supply the shape through RebuildShape, which also refreshes
 * the inertia. Angular velocity is in degrees per second at the interface and in radians inside
 * Bullet.
 */
#include "engine/physics3d/Body3D.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactTracker3D.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {
namespace {

constexpr float kMinimumMass = 0.0001f;

btVector3 ToRadians(const Vector3& degrees) {
    return ToBt(degrees * math::Deg2Rad);
}
Vector3 ToDegrees(const btVector3& radians) {
    return FromBt(radians) * math::Rad2Deg;
}

// Takes the absolute w because q and -q are the same rotation. The origin may be off by up to
// 1e-6, as the squared length is tested.
bool IsIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && std::fabs(t.getRotation().w()) > 0.9999999f;
}

}  // namespace

Body3D::Body3D() = default;

Body3D::~Body3D() {
    // Covers a component destroyed while its body still exists, so the world does not keep a
    // pointer to it.
    if (body_ != nullptr) PhysicsWorld3D::Get().RemoveBody(this);
}

void Body3D::OnEnabled() {
    PhysicsWorld3D::Get().AddBody(this);
}

void Body3D::OnDisabled() {
    auto& world = PhysicsWorld3D::Get();
    // Noted only when the whole object went inactive, not when just this component was disabled,
    // and before RemoveBody takes the body away.
    if (!sceneObject()->activeInHierarchy()) world.contacts().NoteDeactivated(sceneObject());
    world.RemoveBody(this);
}

void Body3D::CreateBody() {
    const btTransform pose = PoseOf(transform());
    empty_ = std::make_unique<btEmptyShape>();
    // No motion state: dynamic poses are read off the body after each step, and a kinematic body's
    // velocity comes from its pose before the step to the one set since.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, empty_.get(), btVector3(1, 1, 1));
    info.m_startWorldTransform = pose;
    // Drag is applied by the module itself (see SetDrag); Bullet's damping stays off.
    info.m_linearDamping = 0.0f;
    info.m_angularDamping = 0.0f;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(static_cast<int>(ObjectKind::Body));
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    // Restores the velocities that DestroyBody saved or that were set while there was no body.
    body_->setLinearVelocity(ToBt(velocity_));
    body_->setAngularVelocity(ToRadians(angularVelocity_));
    lastPose_ = pose;
    // Move targets asked for before the body existed are dropped.
    movePending_ = false;
    rotatePending_ = false;
    inWorld_ = false;
    parts_.clear();
    ApplyFlags();
    ApplyLocks();
    UpdateMass();
    CaptureStamp();
}

void Body3D::DestroyBody() {
    if (body_ == nullptr) return;
    // Read back first, so that disabling and enabling again carries the motion over.
    velocity_ = FromBt(body_->getLinearVelocity());
    angularVelocity_ = ToDegrees(body_->getAngularVelocity());
    // Loops over a copy, so the loop stays valid even if Detach edits colliders_.
    const std::vector<Collider*> attached = colliders_;
    for (Collider* collider : attached) collider->Detach();
    colliders_.clear();
    parts_.clear();
    PhysicsWorld3D::Get().DropJointsOf(this);
    // The body has to leave the world before it is freed, or the world would hold a dangling
    // pointer. The compound goes after the body that uses it.
    if (inWorld_) PhysicsWorld3D::Get().world().removeRigidBody(body_.get());
    inWorld_ = false;
    body_.reset();
    compound_.reset();
    stamp_.Clear();
}

void Body3D::CaptureStamp() {
    stamp_.Capture(transform(), nullptr);
}

// Sets the interpolation pose as well, so the jump is not read as motion, and updates lastPose_ so
// it is not written back. Needs a live body. Velocities are kept.
void Body3D::Teleport(const btTransform& pose) {
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    lastPose_ = pose;
    if (inWorld_) PhysicsWorld3D::Get().world().updateSingleAabb(body_.get());
    if (type_ == BodyType::Dynamic) body_->activate(true);
}

void Body3D::SyncFromTransform() {
    // The stamp is the cheap test; poses are compared only when some transform in the chain
    // changed.
    if (body_ == nullptr || stamp_.Matches(transform(), nullptr)) return;
    const btTransform pose = PoseOf(transform());
    if (!SamePose(pose, lastPose_)) {
        if (type_ == BodyType::Kinematic) {
            // Carried there through the next step: Bullet takes the velocity from the pose before it.
            body_->setWorldTransform(pose);
            lastPose_ = pose;
            if (inWorld_) PhysicsWorld3D::Get().world().updateSingleAabb(body_.get());
        } else {
            Teleport(pose);
        }
    }
    // Taken even when the pose came out the same, so the changed versions are not examined again
    // at each sync.
    CaptureStamp();
}

void Body3D::PrepareStep(float step) {
    if (!inWorld_) return;
    if (movePending_ || rotatePending_) {
        if (type_ == BodyType::Kinematic) {
            // Starts from the current pose, so a move without a rotation keeps the rotation, and
            // the other way round.
            btTransform target = body_->getWorldTransform();
            if (movePending_) target.setOrigin(moveTarget_);
            if (rotatePending_) target.setRotation(rotateTarget_);
            body_->setWorldTransform(target);
        } else if (type_ == BodyType::Dynamic) {
            // The real velocities are put aside, since the ones set below exist only to reach the
            // target; FinishStep restores them.
            savedVelocity_ = body_->getLinearVelocity();
            savedAngularVelocity_ = body_->getAngularVelocity();
            if (movePending_)
                body_->setLinearVelocity((moveTarget_ - body_->getWorldTransform().getOrigin()) / step);
            if (rotatePending_) {
                const btQuaternion delta = rotateTarget_ * body_->getWorldTransform().getRotation().inverse();
                // q and -q are the same rotation, but a negative w describes the long way round.
                // Negating it turns 270 degrees one way into 90 degrees the other.
                btQuaternion shortest = delta.w() < 0 ? -delta : delta;
                body_->setAngularVelocity(shortest.getAxis() * (shortest.getAngle() / step));
            }
            body_->activate(true);
        }
    }
    // Drag and angular acceleration apply to awake dynamic bodies only.
    if (type_ != BodyType::Dynamic || !body_->isActive()) return;
    // Dividing by 1 + drag * step never reverses the motion, however large the drag. Drag 2 at a
    // step of 0.02 scales speed 10 by 1 / 1.04 to about 9.6. A pending move is left out, as drag
    // would make it fall short.
    if (!movePending_ && drag_ > 0.0f)
        body_->setLinearVelocity(body_->getLinearVelocity() * (1.0f / (1.0f + drag_ * step)));
    if (!rotatePending_ && angularDrag_ > 0.0f)
        body_->setAngularVelocity(body_->getAngularVelocity() * (1.0f / (1.0f + angularDrag_ * step)));
    if (!pendingAngularAcceleration_.isZero()) {
        body_->setAngularVelocity(body_->getAngularVelocity() +
                                  pendingAngularAcceleration_ * body_->getAngularFactor() * step);
        // Each request counts for one step, like the forces Bullet clears itself.
        pendingAngularAcceleration_.setZero();
    }
}

void Body3D::FinishStep() {
    if (!inWorld_) return;
    if (type_ == BodyType::Dynamic && (movePending_ || rotatePending_)) {
        if (movePending_) body_->setLinearVelocity(savedVelocity_);
        if (rotatePending_) body_->setAngularVelocity(savedAngularVelocity_);
    }
    if (type_ == BodyType::Kinematic && (movePending_ || rotatePending_)) {
        // The transform follows the body it was moved with.
        Transform* t = transform();
        const btTransform& pose = body_->getWorldTransform();
        // Writing the transform changes its version, so lastPose_, the body's stamp and the
        // colliders' stamps are renewed after it. Otherwise the next sync would see an outside
        // move.
        t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        lastPose_ = pose;
        CaptureStamp();
        for (Collider* collider : colliders_) {
            collider->FollowBody();
            collider->RefreshStamp();
        }
    }
    movePending_ = false;
    rotatePending_ = false;
}

// Returns true only if the transform was written, which tells the caller whether stamps need
// renewing. The body must exist.
bool Body3D::WriteToTransform() {
    // A sleeping body has not moved since it was last written.
    if (!body_->isActive()) return false;
    const btTransform& pose = body_->getWorldTransform();
    if (SamePose(pose, lastPose_)) return false;
    transform()->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    lastPose_ = pose;
    return true;
}

// Maps a child index from Bullet back to its collider. Compound children are added in parts_
// order, so the indices match. With a single bare shape there are no children, and the only part
// is returned whatever the index.
Collider* Body3D::PartAt(int child) const {
    if (parts_.empty()) return nullptr;
    if (compound_ == nullptr || child < 0) return parts_.front();
    return child < static_cast<int>(parts_.size()) ? parts_[static_cast<std::size_t>(child)] : nullptr;
}

void Body3D::RebuildShape() {
    if (body_ == nullptr) return;
    parts_.clear();
    for (Collider* collider : colliders_)
        if (collider->inBody_ && collider->shape_) parts_.push_back(collider);
    // Sorting by id makes the child order, and the part whose material is used, independent of the
    // order of attachment.
    std::sort(parts_.begin(), parts_.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    // Holds the old compound until the function returns, so the body never points at a freed shape
    // before setCollisionShape replaces it.
    std::unique_ptr<btCompoundShape> previous = std::move(compound_);
    btCollisionShape* shape = empty_.get();
    // A lone shape that sits exactly on the body needs no compound. With any offset or turn it
    // does, because a bare shape has no local transform.
    if (parts_.size() == 1 && IsIdentity(parts_.front()->local_)) {
        shape = parts_.front()->shape_.get();
    } else if (!parts_.empty()) {
        compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(parts_.size()));
        for (Collider* part : parts_) compound_->addChildShape(part->local_, part->shape_.get());
        shape = compound_.get();
    }
    body_->setCollisionShape(shape);
    // Friction and bounce live on the collision object: the first part's material stands for the body.
    if (!parts_.empty()) parts_.front()->ApplyMaterial();
    UpdateMass();
    if (inWorld_) {
        auto& world = PhysicsWorld3D::Get();
        // The shape's new parts can change what the body may touch, and its bounds are out of date
        // as well.
        world.Refilter(body_.get());
        world.world().updateSingleAabb(body_.get());
    }
}

void Body3D::UpdateMass() {
    if (body_ == nullptr) return;
    if (type_ != BodyType::Dynamic) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        body_->updateInertiaTensor();
        // A mass of 0 marks the object static; a kinematic body must stay kinematic only.
        ApplyTypeFlags();
        return;
    }
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = body_->getCollisionShape();
    if (shape != empty_.get()) shape->calculateLocalInertia(mass_, inertia);
    // A body without shapes turns like a unit cube.
    if (!(inertia.x() > 0.0f && inertia.y() > 0.0f && inertia.z() > 0.0f))
        inertia = btVector3(1, 1, 1) * (mass_ / 6.0f);
    body_->setMassProps(mass_, inertia);
    body_->updateInertiaTensor();
    ApplyTypeFlags();
    // Run last so the lock factors are applied on top of the new inverse mass.
    ApplyLocks();
}

void Body3D::ApplyTypeFlags() {
    if (body_ == nullptr) return;
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (type_ == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (type_ == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    body_->setCollisionFlags(flags);
    // Kinematic bodies must never fall asleep, or moves set on them would go unnoticed. Force is
    // needed both ways, because setActivationState does not leave DISABLE_DEACTIVATION.
    if (type_ == BodyType::Kinematic)
        body_->forceActivationState(DISABLE_DEACTIVATION);
    else if (body_->getActivationState() == DISABLE_DEACTIVATION)
        body_->forceActivationState(ACTIVE_TAG);
}

void Body3D::ApplyFlags() {
    if (body_ == nullptr) return;
    ApplyTypeFlags();
    const int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // The flag stops the world from giving the body its own gravity when the body is added; the
    // body's gravity is then set by hand below.
    body_->setFlags(useGravity_ ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    const Vector3 g = PhysicsWorld3D::Get().gravity();
    body_->setGravity(useGravity_ ? ToBt(g) : btVector3(0, 0, 0));
    if (continuous_) {
        btVector3 centre;
        // Stands in for the bounding sphere while there is no shape: the threshold becomes 0.25
        // and the swept radius 0.2.
        btScalar radius = 0.5f;
        if (body_->getCollisionShape() != empty_.get())
            body_->getCollisionShape()->getBoundingSphere(centre, radius);
        body_->setCcdMotionThreshold(radius * 0.5f);
        body_->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        body_->setCcdMotionThreshold(0.0f);
        body_->setCcdSweptSphereRadius(0.0f);
    }
}

void Body3D::ApplyLocks() {
    if (body_ == nullptr) return;
    // Bullet multiplies by these factors, so 0 locks an axis and 1 leaves it free.
    const auto axis = [this](BodyLocks lock) { return HasLock(constraints_, lock) ? 0.0f : 1.0f; };
    body_->setLinearFactor(btVector3(axis(BodyLocks::FreezePositionX), axis(BodyLocks::FreezePositionY),
                                     axis(BodyLocks::FreezePositionZ)));
    body_->setAngularFactor(btVector3(axis(BodyLocks::FreezeRotationX), axis(BodyLocks::FreezeRotationY),
                                      axis(BodyLocks::FreezeRotationZ)));
}

void Body3D::SetBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    // Stored velocities are cleared too, so a body created later as static or kinematic does not
    // start with old motion.
    if (type != BodyType::Dynamic) {
        velocity_ = Vector3::zero;
        angularVelocity_ = Vector3::zero;
    }
    if (body_ == nullptr) return;
    auto& world = PhysicsWorld3D::Get();
    // The world files static, kinematic and dynamic bodies apart, so the body leaves and comes back.
    const bool wasIn = inWorld_;
    if (wasIn) world.world().removeRigidBody(body_.get());
    if (type != BodyType::Dynamic) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    ApplyFlags();
    UpdateMass();
    // Both poses now agree, so no velocity is derived from a difference left over from the old
    // type.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    if (wasIn) world.world().addRigidBody(body_.get());
    if (type == BodyType::Dynamic) body_->activate(true);
}

void Body3D::SetMass(float value) {
    // The negated comparison also catches NaN; zero, negative and infinite masses end up at the
    // minimum as well.
    if (!(value >= kMinimumMass) || !std::isfinite(value)) {
        Log::Warning("Body3D on '" + sceneObject()->name + "': mass " + std::to_string(value) +
                     " is not usable; using 0.0001.");
        value = kMinimumMass;
    }
    mass_ = value;
    UpdateMass();
}

void Body3D::SetUseGravity(bool value) {
    useGravity_ = value;
    ApplyFlags();
    // A sleeping body would otherwise stay where it is after gravity is switched.
    if (body_ != nullptr && type_ == BodyType::Dynamic) body_->activate(true);
}

void Body3D::SetDrag(float value) {
    // Negative and non-finite values become 0, which keeps the divisor in PrepareStep at 1 or
    // more.
    drag_ = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

void Body3D::SetAngularDrag(float value) {
    angularDrag_ = std::isfinite(value) ? std::max(0.0f, value) : 0.0f;
}

void Body3D::SetContinuous(bool value) {
    continuous_ = value;
    ApplyFlags();
}

void Body3D::SetConstraints(BodyLocks value) {
    constraints_ = value;
    ApplyLocks();
    if (body_ == nullptr) return;
    // Removes motion already present on newly locked axes: (3, 4, 0) with Y frozen becomes (3, 0,
    // 0).
    btVector3 v = body_->getLinearVelocity() * body_->getLinearFactor();
    body_->setLinearVelocity(v);
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

Vector3 Body3D::velocity() const {
    return body_ ? FromBt(body_->getLinearVelocity()) : velocity_;
}

void Body3D::SetVelocity(const Vector3& value) {
    if (body_ == nullptr) {
        velocity_ = value;
        return;
    }
    // With a live body that is not dynamic the call has no effect, and nothing is stored for
    // later.
    if (type_ != BodyType::Dynamic) return;
    body_->setLinearVelocity(ToBt(value) * body_->getLinearFactor());
    body_->activate(true);
}

Vector3 Body3D::angularVelocity() const {
    return body_ ? ToDegrees(body_->getAngularVelocity()) : angularVelocity_;
}

void Body3D::SetAngularVelocity(const Vector3& degreesPerSecond) {
    if (body_ == nullptr) {
        angularVelocity_ = degreesPerSecond;
        return;
    }
    if (type_ != BodyType::Dynamic) return;
    body_->setAngularVelocity(ToRadians(degreesPerSecond) * body_->getAngularFactor());
    body_->activate(true);
}

// Adds the spin's share at the point to the body's velocity. Turning at 2 radians per second about
// z, a point 3 units along x gains (0, 6, 0).
Vector3 Body3D::GetPointVelocity(const Vector3& worldPoint) const {
    if (body_ == nullptr) return Vector3::zero;
    const btVector3 relative = ToBt(worldPoint) - body_->getWorldTransform().getOrigin();
    return FromBt(body_->getVelocityInLocalPoint(relative));
}

Vector3 Body3D::position() const {
    if (body_ == nullptr) return transform()->position();
    // Syncs first, so a transform moved since the last step is already reflected in the answer.
    const_cast<Body3D*>(this)->SyncFromTransform();
    return FromBt(body_->getWorldTransform().getOrigin());
}

void Body3D::SetPosition(const Vector3& value) {
    transform()->SetPosition(value);
    if (body_ == nullptr) return;
    btTransform pose = body_->getWorldTransform();
    pose.setOrigin(ToBt(value));
    Teleport(pose);
    // Stamped after the transform write above, so the next sync does not treat it as a move from
    // outside.
    CaptureStamp();
}

Quaternion Body3D::rotation() const {
    if (body_ == nullptr) return transform()->rotation();
    const_cast<Body3D*>(this)->SyncFromTransform();
    return FromBt(body_->getWorldTransform().getRotation());
}

void Body3D::SetRotation(const Quaternion& value) {
    const Quaternion q = value.normalized();
    transform()->SetRotation(q);
    if (body_ == nullptr) return;
    btTransform pose = body_->getWorldTransform();
    pose.setRotation(ToBt(q));
    Teleport(pose);
    CaptureStamp();
}

// Only records the target; PrepareStep acts on it in the next step, and a second call before then
// replaces the first.
void Body3D::MovePosition(const Vector3& target) {
    movePending_ = true;
    moveTarget_ = ToBt(target);
}

void Body3D::MoveRotation(const Quaternion& target) {
    rotatePending_ = true;
    rotateTarget_ = ToBt(target.normalized());
}

// Force and Impulse are divided by the mass in Bullet, so the other two modes multiply by it first
// to cancel that. A value of 10 on mass 2 gives an acceleration of 5 as Force and 10 as
// Acceleration, or a speed change of 5 as Impulse and 10 as VelocityChange.
void Body3D::AddForce(const Vector3& force, ForceMode mode) {
    if (body_ == nullptr || type_ != BodyType::Dynamic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body_->applyCentralImpulse(f * mass_);
            break;
    }
    body_->activate(true);
}

void Body3D::AddTorque(const Vector3& torque, ForceMode mode) {
    if (body_ == nullptr || type_ != BodyType::Dynamic) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
            // Collected here and applied by PrepareStep, where the step length is known. Adding to
            // the velocity directly leaves the inertia out of it.
            pendingAngularAcceleration_ += t;
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
    body_->activate(true);
}

void Body3D::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (body_ == nullptr || type_ != BodyType::Dynamic) return;
    // Bullet takes the point relative to the body's origin, in world directions.
    const btVector3 relative = ToBt(position) - body_->getWorldTransform().getOrigin();
    const float scale = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange ? mass_ : 1.0f;
    const btVector3 f = ToBt(force) * scale;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body_->applyForce(f, relative);
    else
        body_->applyImpulse(f, relative);
    body_->activate(true);
}

void Body3D::AddExplosionForce(float force, const Vector3& center, float radius, ForceMode mode) {
    // The negated test turns away a NaN radius along with zero and negative ones.
    if (body_ == nullptr || type_ != BodyType::Dynamic || !(radius > 0.0f)) return;
    const Vector3 offset = position() - center;
    const float distance = offset.magnitude();
    if (distance >= radius) return;
    // At the centre there is no direction to push in, and dividing would blow up, so the push goes
    // up.
    const Vector3 direction = distance > 1e-5f ? offset / distance : Vector3::up;
    // Falls off linearly to 0 at the radius: force 100 with radius 10 at distance 4 gives 60.
    AddForce(direction * (force * (1.0f - distance / radius)), mode);
}

void Body3D::Sleep() {
    if (body_ != nullptr && type_ == BodyType::Dynamic) {
        // Cleared before sleeping, so the body does not resume its old motion when woken.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}

void Body3D::WakeUp() {
    if (body_ != nullptr && type_ == BodyType::Dynamic) body_->activate(true);
}

// False without a body and for static or kinematic bodies, even though those do not move by
// themselves.
bool Body3D::IsSleeping() const {
    return body_ != nullptr && type_ == BodyType::Dynamic && !body_->isActive();
}

}  // namespace engine
