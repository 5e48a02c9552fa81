/*
 * Links a scene object's transform to a Box2D body and carries poses both ways. While body_ exists
 * it holds the live velocities; velocity_ and angularVelocity_ carry them across the time without
 * one. For a world step, PrepareStep turns pending moves into velocities, FinishStep puts the old
 * velocities back, and WriteToTransform publishes the new pose; SyncFromTransform goes the other
 * way. lastPosition_, lastAngle_ and the stamp record the last exchange and decide whether either
 * side has moved since. Box2D recomputes mass from the shapes on type, rotation-lock and fixture
 * changes, so UpdateMass has to follow them.
 */
#include "engine/physics2d/Body2D.h"

#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/ShapePiece2D.h"

namespace engine {
namespace {

// Must stay above zero: a dynamic body needs a positive mass, and SetMass falls back to this
// value.
constexpr float kMinimumMass = 0.0001f;

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
        case BodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

b2Vec2 ToB2(const Vector2& v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

// Radians in the plane to the transform's z degrees, and back.
float ToTransformDegrees(float radians) {
    return TransformZDegrees(radians * math::Rad2Deg);
}
float ToPlaneRadians(float degrees) {
    return TransformZDegrees(degrees) * math::Deg2Rad;
}

// Replaces only the turn about z; a tilt about x or y survives through the Euler path.
void SetTransformAngle(Transform* t, float planeRadians) {
    const float degrees = ToTransformDegrees(planeRadians);
    const Quaternion current = t->rotation();
    if (current.x == 0.0f && current.y == 0.0f) {
        // A turn about z alone (every 2D object): the same quaternion the Euler form gives, without
        // reading the angles back first.
        const float half = math::Deg2Rad * 0.5f;
        // A quaternion holds the half angle: 90 degrees gives sin 45 and cos 45, so (0, 0, 0.707,
        // 0.707).
        t->SetRotation(Quaternion{0.0f, 0.0f, math::Sin(degrees * half), math::Cos(degrees * half)});
        return;
    }
    const Vector3 e = t->eulerAngles();
    t->SetRotation(Quaternion::Euler(e.x, e.y, degrees));
}

}  // namespace

Body2D::~Body2D() {
    if (body_ != nullptr) PhysicsWorld2D::Get().RemoveBody(this);
}

void Body2D::OnEnabled() {
    PhysicsWorld2D::Get().AddBody(this);
}

void Body2D::OnDisabled() {
    auto& world = PhysicsWorld2D::Get();
    // Noted only when the object itself went inactive, not when just this component was disabled,
    // and before the removal below.
    if (!sceneObject()->activeInHierarchy()) world.contacts().NoteDeactivated(sceneObject());
    world.RemoveBody(this);
}

void Body2D::CreateBody() {
    const Pose2D pose = WorldPose2D(transform());
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position = pose.position;
    def.angle = pose.angle;
    def.linearVelocity = velocity_;
    def.angularVelocity = angularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.enabled = simulated_;
    // Leads from a b2Body back to its component. Fixtures carry their Collider2D in the same way.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = PhysicsWorld2D::Get().world().CreateBody(&def);
    lastPosition_ = pose.position;
    lastAngle_ = pose.angle;
    // A move requested while there was no body is dropped here, not replayed.
    movePending_ = false;
    rotatePending_ = false;
    CaptureStamp();
    // No fixture exists yet, so this sets a point mass; colliders call UpdateMass again as they
    // attach.
    UpdateMass();
}

void Body2D::DestroyBody() {
    if (body_ == nullptr) return;
    // Saved so that a later CreateBody resumes with the same motion.
    velocity_ = body_->GetLinearVelocity();
    angularVelocity_ = body_->GetAngularVelocity();
    // Iterates over a copy because DetachFromBody erases the collider from colliders_. It must
    // also run while the b2Body is alive, since it destroys the collider's fixtures on it.
    const std::vector<Collider2D*> attached = colliders_;
    for (Collider2D* collider : attached) collider->DetachFromBody();
    colliders_.clear();
    PhysicsWorld2D::Get().world().DestroyBody(body_);
    body_ = nullptr;
    stamp_.Clear();
}

void Body2D::CaptureStamp() {
    stamp_.Capture(transform(), nullptr);
}

void Body2D::SyncFromTransform() {
    // The stamp is the first test. Even when it differs, the body is teleported only if its planar
    // pose differs from the one last exchanged.
    if (body_ == nullptr || stamp_.Matches(transform(), nullptr)) return;
    const Pose2D pose = WorldPose2D(transform());
    if (pose.position != lastPosition_ || pose.angle != lastAngle_) {
        body_->SetTransform(pose.position, pose.angle);
        lastPosition_ = pose.position;
        lastAngle_ = pose.angle;
        if (type_ != BodyType2D::Static) body_->SetAwake(true);
        // SetTransform does not wake neighbours, so sleeping bodies resting on a moved floor or
        // platform would otherwise hang in place.
        if (type_ != BodyType2D::Dynamic) PhysicsWorld2D::Get().WakeAround(body_);
    }
    CaptureStamp();
}

void Body2D::PrepareStep(float step) {
    if (body_ == nullptr || !body_->IsEnabled()) return;
    // Taken before the step moves anything; ApplyConstraints puts frozen axes back to it.
    frozenPosition_ = body_->GetPosition();
    if (movePending_) {
        savedVelocity_ = body_->GetLinearVelocity();
        // The velocity that covers the distance in exactly one step: 1 unit away with a step of
        // 0.02 gives 50 units per second. Contacts can still stop the body short of the target.
        body_->SetLinearVelocity((1.0f / step) * (moveTarget_ - body_->GetPosition()));
    }
    if (rotatePending_) {
        savedAngularVelocity_ = body_->GetAngularVelocity();
        body_->SetAngularVelocity((rotateTarget_ - body_->GetAngle()) / step);
    }
    // Comes after the pending move so that a freeze wins: with x frozen, MovePosition can shift
    // the body along y only.
    const bool freezeX = HasConstraint(constraints_, BodyLocks2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, BodyLocks2D::FreezePositionY);
    if (freezeX || freezeY) {
        b2Vec2 v = body_->GetLinearVelocity();
        if (freezeX) v.x = 0.0f;
        if (freezeY) v.y = 0.0f;
        body_->SetLinearVelocity(v);
    }
}

void Body2D::FinishStep() {
    if (body_ == nullptr || !body_->IsEnabled()) return;
    // The travel velocity served this step only. Putting the old one back keeps the body from
    // flying on, and also discards what contacts did to its velocity during the step.
    if (movePending_) body_->SetLinearVelocity(savedVelocity_);
    if (rotatePending_) body_->SetAngularVelocity(savedAngularVelocity_);
    movePending_ = false;
    rotatePending_ = false;
    // Runs after the velocities are restored, since a restored velocity may point along a frozen
    // axis.
    ApplyConstraints();
}

// Box2D can lock rotation but not single axes, so position locks are enforced by hand: PrepareStep
// zeroes the velocity, and this undoes any drift the solver still caused.
void Body2D::ApplyConstraints() {
    const bool freezeX = HasConstraint(constraints_, BodyLocks2D::FreezePositionX);
    const bool freezeY = HasConstraint(constraints_, BodyLocks2D::FreezePositionY);
    if (!freezeX && !freezeY) return;
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    if (freezeX) {
        p.x = frozenPosition_.x;
        v.x = 0.0f;
    }
    if (freezeY) {
        p.y = frozenPosition_.y;
        v.y = 0.0f;
    }
    // SetTransform updates the body's shapes in the broad-phase, so it is skipped when nothing
    // drifted.
    if (p != body_->GetPosition()) body_->SetTransform(p, body_->GetAngle());
    body_->SetLinearVelocity(v);
}

bool Body2D::WriteToTransform() {
    if (body_ == nullptr || !body_->IsEnabled()) return false;
    const b2Vec2 p = body_->GetPosition();
    const float angle = body_->GetAngle();
    // Exact comparison is enough: a body that did not move in the step returns the same floats.
    // This updates the last pose but not the stamp.
    if (p == lastPosition_ && angle == lastAngle_) return false;
    Transform* t = transform();
    // Physics is planar, so the object keeps its own depth.
    if (p != lastPosition_) t->SetPosition(Vector3(p.x, p.y, t->position().z));
    if (angle != lastAngle_) SetTransformAngle(t, angle);
    lastPosition_ = p;
    lastAngle_ = angle;
    return true;
}

// ResetMassData first derives mass, centre and inertia from the shapes' densities; the result is
// then scaled so that the total equals mass_.
void Body2D::UpdateMass() {
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // With no shapes there is no distribution to scale. Zero inertia leaves Box2D's inverse
    // inertia at zero, so torque does not turn such a body.
    if (body_->GetFixtureList() == nullptr || data.mass <= 0.0f) {
        data.mass = mass_;
        data.center.SetZero();
        data.I = 0.0f;
    } else {
        // Keep the shapes' mass distribution, scaled to the body's mass.
        const float aroundCenter = data.I - data.mass * b2Dot(data.center, data.center);
        const float scale = mass_ / data.mass;
        data.mass = mass_;
        data.I = aroundCenter * scale + mass_ * b2Dot(data.center, data.center);
    }
    body_->SetMassData(&data);
}

void Body2D::SetBodyType(BodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (type == BodyType2D::Kinematic) {
        velocity_.SetZero();
        angularVelocity_ = 0.0f;
    }
    if (body_ == nullptr) return;
    body_->SetType(ToBox2D(type));
    if (type == BodyType2D::Kinematic) {
        // Box2D clears velocities itself only for static bodies; a kinematic one would keep
        // drifting at its old speed.
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0.0f);
    }
    // SetType recomputed the mass from the shapes, so mass_ has to be applied again.
    UpdateMass();
}

void Body2D::SetSimulated(bool value) {
    simulated_ = value;
    if (body_ != nullptr) body_->SetEnabled(value);
}

Vector2 Body2D::velocity() const {
    // velocity_ is stale while a body exists; DestroyBody refreshes it.
    return FromB2(body_ ? body_->GetLinearVelocity() : velocity_);
}

void Body2D::SetVelocity(const Vector2& value) {
    if (body_ == nullptr) {
        velocity_ = ToB2(value);
        return;
    }
    body_->SetLinearVelocity(ToB2(value));
}

float Body2D::angularVelocity() const {
    return ToTransformDegrees(body_ ? body_->GetAngularVelocity() : angularVelocity_);
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    const float radians = ToPlaneRadians(degreesPerSecond);
    if (body_ == nullptr) {
        angularVelocity_ = radians;
        return;
    }
    body_->SetAngularVelocity(radians);
}

void Body2D::SetGravityScale(float value) {
    gravityScale_ = value;
    if (body_ == nullptr) return;
    body_->SetGravityScale(value);
    // A sleeping body is not integrated, so it would not react to the new scale until something
    // woke it.
    body_->SetAwake(true);
}

void Body2D::SetMass(float value) {
    // Written as a negated comparison so that NaN fails it too; infinity is caught by the second
    // test.
    if (!(value >= kMinimumMass) || !std::isfinite(value)) {
        Log::Warning("Body2D on '" + sceneObject()->name + "': mass " + std::to_string(value) +
                     " is not usable; using 0.0001.");
        value = kMinimumMass;
    }
    mass_ = value;
    UpdateMass();
}

void Body2D::SetDrag(float value) {
    // With zero as the first argument, NaN compares false and becomes 0, as negative values do.
    drag_ = std::max(0.0f, value);
    if (body_ != nullptr) body_->SetLinearDamping(drag_);
}

void Body2D::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    if (body_ != nullptr) body_->SetAngularDamping(angularDrag_);
}

void Body2D::SetConstraints(BodyLocks2D value) {
    constraints_ = value;
    if (body_ == nullptr) return;
    body_->SetFixedRotation(freezeRotation());
    // SetFixedRotation makes Box2D recompute the mass from the shapes, which would lose mass_.
    UpdateMass();
}

void Body2D::SetFreezeRotation(bool value) {
    // Clears just the rotation bit: FreezeAll is 7, and 7 without 4 leaves 3, which is
    // FreezePosition.
    const auto others = static_cast<BodyLocks2D>(
        static_cast<std::uint32_t>(constraints_) &
        ~static_cast<std::uint32_t>(BodyLocks2D::FreezeRotation));
    SetConstraints(value ? others | BodyLocks2D::FreezeRotation : others);
}

Vector2 Body2D::position() const {
    if (body_ == nullptr) return transform()->position();
    // Brings in a transform change made since the last exchange, so the getter does not return the
    // old pose.
    const_cast<Body2D*>(this)->SyncFromTransform();
    return FromB2(body_->GetPosition());
}

void Body2D::SetPosition(const Vector2& value) {
    Transform* t = transform();
    t->SetPosition(Vector3(value.x, value.y, t->position().z));
    if (body_ == nullptr) return;
    body_->SetTransform(ToB2(value), body_->GetAngle());
    // The transform and body now agree; recording the pose here and the stamp below keeps
    // SyncFromTransform from treating this write as an outside move.
    lastPosition_ = ToB2(value);
    if (type_ != BodyType2D::Static) body_->SetAwake(true);
    CaptureStamp();
}

float Body2D::rotation() const {
    if (body_ == nullptr) return transform()->eulerAngles().z;
    const_cast<Body2D*>(this)->SyncFromTransform();
    return ToTransformDegrees(body_->GetAngle());
}

void Body2D::SetRotation(float degrees) {
    const float radians = ToPlaneRadians(degrees);
    SetTransformAngle(transform(), radians);
    if (body_ == nullptr) return;
    body_->SetTransform(body_->GetPosition(), radians);
    lastAngle_ = radians;
    if (type_ != BodyType2D::Static) body_->SetAwake(true);
    CaptureStamp();
}

void Body2D::MovePosition(const Vector2& target) {
    // Only recorded here; the transform changes after the step. A second call before the step
    // replaces the first target.
    movePending_ = true;
    moveTarget_ = ToB2(target);
}

void Body2D::MoveRotation(float degrees) {
    rotatePending_ = true;
    rotateTarget_ = ToPlaneRadians(degrees);
}

void Body2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (body_ == nullptr) return;
    // An impulse changes velocity at once, while a force is spread over the step. On mass 2, an
    // impulse of 4 adds 2 units per second; a force of 4 over a step of 0.02 adds 0.04.
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
}

void Body2D::AddTorque(float torque, ForceMode2D mode) {
    if (body_ == nullptr) return;
    // Uses the same conversion as SetAngularVelocity, so both agree on the direction of a positive
    // turn.
    const float planeTorque = TransformZDegrees(torque);
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(planeTorque, true);
    else
        body_->ApplyTorque(planeTorque, true);
}

void Body2D::Sleep() {
    if (body_ != nullptr) body_->SetAwake(false);
}

void Body2D::WakeUp() {
    if (body_ != nullptr) body_->SetAwake(true);
}

bool Body2D::IsSleeping() const {
    // Without a body this is false, so IsAwake reports true.
    return body_ != nullptr && !body_->IsAwake();
}

}  // namespace engine
