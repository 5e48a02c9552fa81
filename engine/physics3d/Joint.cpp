/*
 * Keeps a Bullet constraint in step with a joint's settings and its two bodies. Setters store a
 * value and drop the constraint; Sync builds a new one when both bodies are in the world, taking
 * their poses at that moment as the rest position. The anchor queries use the live constraint when
 * there is one and the object's transform otherwise.
 */
#include "engine/physics3d/Joint.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Log.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BulletMath.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
    // Covers a joint destroyed while still enabled; after OnDisabled the flag is false and it is
    // not removed twice.
    if (registered_) PhysicsWorld3D::Get().RemoveJoint(this);
}

void Joint::OnEnabled() {
    PhysicsWorld3D::Get().AddJoint(this);
    registered_ = true;
}

void Joint::OnDisabled() {
    PhysicsWorld3D::Get().RemoveJoint(this);
    registered_ = false;
}

void Joint::SetConnectedBody(Body3D* body) {
    connected_ = body;
    Changed();
}

void Joint::SetKind(JointKind kind) {
    kind_ = kind;
    Changed();
}

void Joint::SetAnchor(const Vector3& value) {
    anchor_ = value;
    Changed();
}

void Joint::SetSwingLimit(float degrees) {
    // NaN and infinity keep the old limit; finite values are clamped, so 200 becomes 180 and -10
    // becomes 0.
    swingLimit_ = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 180.0f) : swingLimit_;
    Changed();
}

void Joint::SetTwistLimit(float degrees) {
    twistLimit_ = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 180.0f) : twistLimit_;
    Changed();
}

void Joint::Changed() {
    // Made again at the next sync, from the bodies' poses then.
    Drop();
}

Body3D* Joint::OwnBody() const {
    return GetComponent<Body3D>();
}

void Joint::Drop() {
    if (constraint_ == nullptr) return;
    if (!PhysicsWorld3D::Exists()) {
        constraint_.reset();
        return;
    }
    // The world holds a plain pointer to the constraint, so it must let go before the constraint
    // is freed.
    PhysicsWorld3D::Get().world().removeConstraint(constraint_.get());
    constraint_.reset();
    madeOwn_ = nullptr;
    madeConnected_ = nullptr;
}

void Joint::Sync() {
    Body3D* own = OwnBody();
    Body3D* other = connected_.get();
    const bool ready = own != nullptr && other != nullptr && own != other && own->inWorld_ && other->inWorld_;
    // A constraint is bound to the two bodies it was made with, so a change of either one calls
    // for a new one.
    if (constraint_ != nullptr && (!ready || madeOwn_.get() != own || madeConnected_.get() != other)) Drop();
    if (!ready || constraint_ != nullptr) return;
    btRigidBody& a = *own->body_;
    btRigidBody& b = *other->body_;
    // The joint's frame in the world: at the anchor, turned as the object is.
    const btTransform joint(ToBt(transform()->rotation()), ToBt(transform()->TransformPoint(anchor_)));
    // The same world frame is expressed in each body's space, so the joint starts without strain.
    // With body `a` unturned at x = 2 and the anchor at x = 3, its frame sits at x = 1.
    const btTransform inA = a.getWorldTransform().inverse() * joint;
    const btTransform inB = b.getWorldTransform().inverse() * joint;
    if (kind_ == JointKind::Fixed) {
        constraint_ = std::make_unique<btFixedConstraint>(a, b, inA, inB);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        const float swing = swingLimit_ * math::Deg2Rad;
        // Equal spans on both swing axes give a round cone. Bullet takes radians, so 45 degrees
        // goes in as about 0.785.
        cone->setLimit(swing, swing, twistLimit_ * math::Deg2Rad);
        constraint_ = std::move(cone);
    }
    frameA_ = inA;
    frameB_ = inB;
    PhysicsWorld3D::Get().world().addConstraint(constraint_.get(), true);
    madeOwn_ = own;
    madeConnected_ = other;
}

Vector3 Joint::anchorOnBody() const {
    if (constraint_ == nullptr) return transform()->TransformPoint(anchor_);
    return FromBt(constraint_->getRigidBodyA().getWorldTransform() * frameA_.getOrigin());
}

Vector3 Joint::anchorOnConnected() const {
    if (constraint_ == nullptr) return transform()->TransformPoint(anchor_);
    return FromBt(constraint_->getRigidBodyB().getWorldTransform() * frameB_.getOrigin());
}

}  // namespace engine
