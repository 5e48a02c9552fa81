#pragma once
// The platformer's own gravity and ground probe for the bodies it drives (their engine gravity is
// off): every physics step it looks for solid ground just under the feet and pulls the body down
// at 30 units per second squared.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"

namespace Tandemtrek {

class GravityController : public engine::Component {
  public:
    static constexpr float groundCheckDepth = 0.1f;
    static constexpr float GravityForce = 30.0f;

    // The probe's width as a share of the box's width.
    float groundCheckWidthRatio = 1.0f;
    bool IsGravityEnable = true;

    engine::Ref<engine::Body2D> thisRigidbody;
    engine::Ref<engine::BoxCollider2D> thisCollider;
    // Every 2D collider on the object and its children when it woke; never counted as ground.
    std::vector<engine::Ref<engine::Collider2D>> ownColliders;

    float GroundCheckWidthRatio() const { return groundCheckWidthRatio; }
    bool IsGrounded() const { return isGrounded; }

    // The solid colliders (not triggers, not the object's own) in a box under the feet, `depth` deep
    // on each side of the bottom edge (the default depth when `depth` <= 0).
    std::vector<engine::Collider2D*> CheckWhereStanding(float depth = -1.0f) const;

    void OnCreate() override;
    void OnPhysicsStep() override;

    std::string TypeName() const override { return "GravityController"; }

  private:
    bool isGrounded = false;
};

}  // namespace Tandemtrek
