#pragma once
// A counted box: its number falls by the characters' push from one side, and only at 0 does it let
// them move it. The push is handed on to the boxes it presses against, each comparing the same
// force with its own number. In the air it cannot be pushed and is narrowed a little so it slides
// off edges; it stops sideways when it lands.
#include <cstdint>
#include <string>

#include "engine/physics2d/Body2D.h"
#include "games/platformer/physics/ObjectWithCount.h"

namespace Tandemtrek {

class CarryController;
class GravityController;

class BoxCountController : public ObjectWithCount {
  public:
    engine::Ref<engine::Body2D> thisRigidbody;
    engine::Ref<GravityController> gravityController;
    engine::Ref<CarryController> carryController;
    bool isShrink = false;
    bool isReceivedForce = false;

    // Left pushes minus right pushes of the characters touching the box's sides.
    std::int32_t GetForceFromPlayer() override;
    void CheckIfCanMove(std::int32_t totalForce);
    void ShareForceToOtherBox(std::int32_t totalForce);
    void ReceiveForceFromOtherBoxAndShare(std::int32_t totalForce);
    void StopMovementX();
    // Free to be moved sideways (the player block off), or not.
    void EnableHorizontalMovement(bool isEnable);
    // The collider's width before any narrowing.
    float OriginalWidth() const { return originalWidth; }

    void OnCreate() override;
    void OnFrame() override;

    std::string TypeName() const override { return "BoxCountController"; }

  private:
    bool IsGrounded() const;
    float NarrowingRatio();

    static constexpr float kHeldMassFactor = 1000.0f;

    float originalWidth = 0.0f;
    // The body's mass while free to move.
    float freeMass = 0.0f;
    bool ratioWarned = false;
};

}  // namespace Tandemtrek
