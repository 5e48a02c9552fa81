#pragma once
// Body2D: puts its object under 2D physics. Colliders on the object and on children without a body
// of their own become part of it. Angles are degrees in the transform's z sense; 1 unit is 1 metre.
#include <cstdint>
#include <string>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/TransformStamp.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Kept for the game code's settings; drawing reads transforms, so it changes nothing.
enum class BodyInterpolation2D { None, Interpolate, Extrapolate };

enum class BodyLocks2D : std::uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr BodyLocks2D operator|(BodyLocks2D a, BodyLocks2D b) {
    return static_cast<BodyLocks2D>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr BodyLocks2D operator&(BodyLocks2D a, BodyLocks2D b) {
    return static_cast<BodyLocks2D>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(BodyLocks2D set, BodyLocks2D flag) {
    return (set & flag) != BodyLocks2D::None;
}

class Body2D : public Component {
  public:
    Body2D() = default;
    ~Body2D() override;

    BodyType2D bodyType() const { return type_; }
    // Turning a body kinematic stops it.
    void SetBodyType(BodyType2D type);
    bool isKinematic() const { return type_ == BodyType2D::Kinematic; }
    void SetIsKinematic(bool value) {
        SetBodyType(value ? BodyType2D::Kinematic : BodyType2D::Dynamic);
    }
    // A body that is not simulated takes no part in contacts or queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    Vector2 velocity() const;
    void SetVelocity(const Vector2& value);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    float mass() const { return mass_; }
    void SetMass(float value);
    // Linear damping.
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    BodyLocks2D constraints() const { return constraints_; }
    void SetConstraints(BodyLocks2D value);
    bool freezeRotation() const {
        return HasConstraint(constraints_, BodyLocks2D::FreezeRotation);
    }
    void SetFreezeRotation(bool value);
    BodyInterpolation2D interpolation = BodyInterpolation2D::None;

    // The body's pose; setting it moves the body and its transform at once.
    Vector2 position() const;
    void SetPosition(const Vector2& value);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves the body to the target through the next step (it pushes what is in the way).
    void MovePosition(const Vector2& target);
    void MoveRotation(float degrees);

    // Forces act on dynamic bodies only.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Body2D"; }

  private:
    friend class PhysicsWorld2D;
    friend class Collider2D;

    void CreateBody();
    void DestroyBody();
    // Teleports the body when its transform (or a parent) moved since the pose was last exchanged.
    void SyncFromTransform();
    void PrepareStep(float step);
    void FinishStep();
    // Writes the stepped pose to the transform; true when it wrote.
    bool WriteToTransform();
    void CaptureStamp();
    // Mass data from the attached shapes, scaled to `mass`.
    void UpdateMass();
    void ApplyConstraints();
    void WakeTouching();

    b2Body* body_ = nullptr;
    BodyType2D type_ = BodyType2D::Dynamic;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    BodyLocks2D constraints_ = BodyLocks2D::None;
    bool simulated_ = true;
    // Velocities kept while the body is out of the world (radians per second for the angular one).
    b2Vec2 velocity_{0.0f, 0.0f};
    float angularVelocity_ = 0.0f;
    TransformStamp stamp_;
    // Pose last exchanged with the transform.
    b2Vec2 lastPosition_{0.0f, 0.0f};
    float lastAngle_ = 0.0f;
    // A MovePosition/MoveRotation waiting for the next step, and the velocities it replaces.
    bool movePending_ = false;
    bool rotatePending_ = false;
    b2Vec2 moveTarget_{0.0f, 0.0f};
    float rotateTarget_ = 0.0f;
    b2Vec2 savedVelocity_{0.0f, 0.0f};
    float savedAngularVelocity_ = 0.0f;
    // Position before the step, restored on frozen axes after it.
    b2Vec2 frozenPosition_{0.0f, 0.0f};
    // Colliders whose shapes sit on this body.
    std::vector<Collider2D*> colliders_;
};

}  // namespace engine
