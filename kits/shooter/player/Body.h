#pragma once
// The player's own body seen from the first-person view on desktop: it turns with the view, crouches
// and feeds its animator the movement factors. Touch builds switch it off.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class FPSController;
class InputManager;

class Body : public engine::Component {
  public:
    engine::Animator* bodyAnimator = nullptr;
    InputManager* inputManager = nullptr;
    FPSController* controller = nullptr;
    float bodyStandingYPos = 0;
    float bodyCrouchYShift = 0.5f;
    float bodyCrouchSizeMultiplyer = 0.7f;
    engine::Vector3 bodyStandardScale;
    engine::Vector3 calculatedCrouchScale;
    engine::Transform* bodyTransform = nullptr;
    engine::Transform* cameraHolder = nullptr;
    engine::Vector3 prevRot;
    engine::Vector3 newRot;
    float turnSpeed = 3;
    float turn = 0;

    bool IsMoving() const;

    void OnStart() override;
    void OnFrame() override;
    std::string TypeName() const override { return "Body"; }
};

}  // namespace MossgateFPS
