#pragma once
// Body3D: puts its object under 3D physics. Colliders on the object and on children without a body of
// their own become part of it. Angular values are degrees; 1 unit is 1 metre.
//
// Dynamic bodies are moved by the simulation and write their pose to the transform after each step; a
// transform write teleports them. Kinematic bodies follow their transform: a move between two steps is
// carried out through the next step with the velocity it takes, so what stands on them rides along.
// Static bodies never move by themselves.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <LinearMath/btTransform.h>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TransformStamp.h"
#include "engine/core/Vector3.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld3D;

enum class BodyType { Dynamic, Kinematic, Static };
// Force: over the next step, scaled by mass. Acceleration: over the next step, whatever the mass.
// Impulse: at once, scaled by mass. VelocityChange: at once, whatever the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Frozen axes, in world space.
enum class BodyLocks : std::uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr BodyLocks operator|(BodyLocks a, BodyLocks b) {
    return static_cast<BodyLocks>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr BodyLocks operator&(BodyLocks a, BodyLocks b) {
    return static_cast<BodyLocks>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasLock(BodyLocks set, BodyLocks flag) {
    return (set & flag) != BodyLocks::None;
}

class Body3D : public Component {
  public:
    Body3D();
    ~Body3D() override;

    BodyType bodyType() const { return type_; }
    // Turning a body kinematic or static stops it.
    void SetBodyType(BodyType type);
    bool isKinematic() const { return type_ == BodyType::Kinematic; }
    void SetIsKinematic(bool value) { SetBodyType(value ? BodyType::Kinematic : BodyType::Dynamic); }

    float mass() const { return mass_; }
    void SetMass(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    // Velocity lost per second: v *= 1 / (1 + drag * dt) each step.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    // Sweeps fast moves so that thin colliders are not passed through.
    bool continuous() const { return continuous_; }
    void SetContinuous(bool value);
    BodyLocks constraints() const { return constraints_; }
    void SetConstraints(BodyLocks value);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // Degrees per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& degreesPerSecond);
    // Velocity of a world point fixed to the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose; setting it moves the body and its transform at once.
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    // Moves the body to the target through the next step (it pushes what is in the way).
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);

    // Forces act on dynamic bodies only and wake them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Pushes away from `center`: force x (1 - d / radius) along the line from the centre to the body's
    // position (straight up when they coincide); nothing at radius or beyond.
    void AddExplosionForce(float force, const Vector3& center, float radius,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Body3D"; }

  private:
    friend class PhysicsWorld3D;
    friend class Collider;
    friend class Physics3D;
    friend class ContactTracker3D;
    friend class CharacterCapsule;
    friend class Joint;

    void CreateBody();
    void DestroyBody();
    void SyncFromTransform();
    void PrepareStep(float step);
    void FinishStep();
    bool WriteToTransform();
    void CaptureStamp();
    // Builds the body's shape from the convex parts of its colliders (in creation order).
    void RebuildShape();
    void UpdateMass();
    void ApplyFlags();
    // Kinematic or static collision flags and the activation state that goes with them.
    void ApplyTypeFlags();
    void ApplyLocks();
    // The collider of a part of the body's shape (child index of the compound, -1 when not compound).
    Collider* PartAt(int child) const;
    bool inWorld() const { return inWorld_; }
    void Teleport(const btTransform& pose);

    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCollisionShape> empty_;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool continuous_ = false;
    BodyLocks constraints_ = BodyLocks::None;
    bool inWorld_ = false;
    // Velocities kept while the body is out of the world.
    Vector3 velocity_;
    Vector3 angularVelocity_;
    TransformStamp stamp_;
    // Pose last exchanged with the transform.
    btTransform lastPose_ = btTransform::getIdentity();
    // A MovePosition/MoveRotation waiting for the next step.
    bool movePending_ = false;
    bool rotatePending_ = false;
    btVector3 moveTarget_{0, 0, 0};
    btQuaternion rotateTarget_ = btQuaternion::getIdentity();
    btVector3 savedVelocity_{0, 0, 0};
    btVector3 savedAngularVelocity_{0, 0, 0};
    // Angular acceleration asked for the next step (radians per second squared).
    btVector3 pendingAngularAcceleration_{0, 0, 0};
    // Colliders attached to this body, and the ones that are parts of its shape (child order).
    std::vector<Collider*> colliders_;
    std::vector<Collider*> parts_;
};

}  // namespace engine
