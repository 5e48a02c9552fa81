/*
 * Drives the player's visible body from the camera's yaw and the movement input. Start records the
 * standing height and scale, and each frame then turns the body, feeds the animator and applies
 * either the crouched or the standing pose. Crouch, ground and run state are read from the
 * controller and input manager, not kept here.
 */
#include "kits/shooter/player/Body.h"

#include "engine/anim/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"

namespace MossgateFPS {

namespace math = engine::math;

// Raw axes are unsmoothed, so this turns false as soon as the input is let go.
bool Body::IsMoving() const {
    return engine::Input::GetAxisRaw("Vertical") != 0 || engine::Input::GetAxisRaw("Horizontal") != 0;
}

void Body::OnStart() {
    if (InputManager::useMobileInput) {
        // With mobile input the body is switched off and none of the setup below runs.
        sceneObject()->SetActive(false);
        return;
    }
    if (engine::SceneObject* holder = engine::SceneObject::Find("Camera Holder"))
        cameraHolder = holder->transform();
    inputManager = engine::FindFirst<InputManager>();
    controller = engine::FindFirst<FPSController>();
    if (!bodyAnimator) bodyAnimator = GetComponentInChildren<engine::Animator>();
    // Without an animator the component's own transform is turned instead, though the crouch pose
    // is then never applied.
    bodyTransform = bodyAnimator ? bodyAnimator->transform() : transform();
    // These must be read before any crouch, since standing up restores them.
    bodyStandingYPos = bodyTransform->localPosition().y;
    bodyStandardScale = bodyTransform->localScale();
    calculatedCrouchScale = bodyStandardScale * bodyCrouchSizeMultiplyer;
}

void Body::OnFrame() {
    // The holder may not exist yet at start, so the search repeats until it is found.
    if (!cameraHolder) {
        engine::SceneObject* holder = engine::SceneObject::Find("Camera Holder");
        if (!holder) return;
        cameraHolder = holder->transform();
    }
    const float dt = engine::Time::deltaTime();
    const bool moving = IsMoving();
    if (bodyAnimator) bodyAnimator->SetBool("IsMoving", moving);
    const engine::Vector3 euler = cameraHolder->eulerAngles();
    // A standing body follows the camera in steps: 8 degrees of yaw since the last step changes
    // nothing, 12 sets a new target. DeltaAngle handles the wrap, so 350 to 5 counts as 15.
    if (math::Abs(math::DeltaAngle(prevRot.y, euler.y)) > 10) {
        prevRot = euler;
        newRot = engine::Vector3(0, euler.y, 0);
        const engine::Vector2 mouse(engine::Input::GetAxisRaw("Mouse X"),
                                    engine::Input::GetAxisRaw("Mouse Y"));
        // The length of a normalized vector is 1 for any mouse movement and 0 for none, so speed
        // does not matter.
        turn = mouse.normalized().magnitude();
    }
    // Fades at 2 per second, so a full turn value of 1 is gone in half a second.
    turn = math::MoveTowards(turn, 0, 2 * dt);
    if (bodyAnimator)
        bodyAnimator->SetFloat("Turn", math::Lerp(bodyAnimator->GetFloat("Turn"), turn, dt * turnSpeed * 2));

    if (bodyTransform) {
        // A moving body snaps to the camera's yaw; a still one eases towards the last stepped
        // target.
        if (moving)
            bodyTransform->SetRotation(engine::Quaternion::Euler(0, euler.y, 0));
        else
            bodyTransform->SetRotation(engine::Quaternion::Slerp(
                bodyTransform->rotation(), engine::Quaternion::Euler(newRot), dt * turnSpeed));
    }
    if (!bodyAnimator || !bodyTransform) return;
    bodyAnimator->SetBool("OnGround", controller && controller->isGrounded());
    const bool running = inputManager && inputManager->IsRunning();
    if (FPSController::crouch) {
        bodyAnimator->SetBool("Crouch", true);
        bodyAnimator->SetFloat("Forward", InputManager::verticalFactor);
        bodyAnimator->SetFloat("Horizontal", InputManager::horizontalFactor);
        bodyTransform->SetLocalScale(calculatedCrouchScale);
        const engine::Vector3 p = bodyTransform->localPosition();
        // Only the height is replaced, so any sideways offset of the body is kept.
        bodyTransform->SetLocalPosition(engine::Vector3(p.x, bodyCrouchYShift, p.z));
    } else {
        bodyAnimator->SetBool("Crouch", false);
        bodyTransform->SetLocalScale(bodyStandardScale);
        const engine::Vector3 p = bodyTransform->localPosition();
        bodyTransform->SetLocalPosition(engine::Vector3(p.x, bodyStandingYPos, p.z));
        // Walking uses half the blend range: full forward input gives 0.5, and 1 when running.
        const float k = running ? 1.0f : 0.5f;
        bodyAnimator->SetFloat("Forward", InputManager::verticalFactor * k);
        bodyAnimator->SetFloat("Horizontal", InputManager::horizontalFactor * k);
    }
}

}  // namespace MossgateFPS
