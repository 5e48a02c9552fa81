#pragma once
// Joint: ties its object's Body3D to a connected body (a ragdoll's part to its parent part). The joint
// sits at `anchor` in the object's own space; a fixed joint holds the two bodies as they were when it was
// made, a cone joint lets the jointed body swing within `swingLimit` degrees of how it was and twist about its
// own x axis within `twistLimit`. Jointed bodies do not collide with each other. A joint between
// kinematic bodies does nothing until they turn dynamic, so a ragdoll falls when its bodies do.
#include <memory>
#include <string>

#include <LinearMath/btTransform.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

class btTypedConstraint;

namespace engine {

class Body3D;

enum class JointKind { Fixed, Cone };

class Joint : public Component {
  public:
    Joint();
    ~Joint() override;

    Body3D* connectedBody() const { return connected_.get(); }
    void SetConnectedBody(Body3D* body);
    JointKind kind() const { return kind_; }
    void SetKind(JointKind kind);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(const Vector3& value);
    float swingLimit() const { return swingLimit_; }
    void SetSwingLimit(float degrees);
    float twistLimit() const { return twistLimit_; }
    void SetTwistLimit(float degrees);
    // The joint's point in the world, as fixed to each body (they part when the joint strains).
    Vector3 anchorOnBody() const;
    Vector3 anchorOnConnected() const;

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Joint"; }

  private:
    friend class PhysicsWorld3D;

    Body3D* OwnBody() const;
    // Makes the constraint once both bodies are in the world; drops it when either left.
    void Sync();
    void Drop();
    void Changed();

    Ref<Body3D> connected_;
    JointKind kind_ = JointKind::Cone;
    Vector3 anchor_;
    float swingLimit_ = 45.0f;
    float twistLimit_ = 20.0f;
    bool registered_ = false;
    std::unique_ptr<btTypedConstraint> constraint_;
    // The bodies the constraint was made between.
    Ref<Body3D> madeOwn_;
    Ref<Body3D> madeConnected_;
    // The joint's frame in each body.
    btTransform frameA_ = btTransform::getIdentity();
    btTransform frameB_ = btTransform::getIdentity();
};

}  // namespace engine
