/*
 * Each frame settles the camera's landing first, even while canMove is off, then picks the speed,
 * eases the crouch, moves the capsule sideways, turns the view and last applies jump and fall as a
 * second move. moveDirection.y carries the vertical speed from frame to frame: CharacterMovement
 * takes gravity off it and OnFrame spends it. The crouch, canMove and isSwimming flags are static,
 * so every instance and other classes share them.
 */
#include "kits/shooter/player/FPSController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "kits/shooter/inventory/InventoryManager.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/weapons/Weapon.h"
#include "kits/shooter/weapons/WeaponManager.h"

namespace MossgateFPS {

using engine::Input;
using engine::Time;
using engine::Vector2;
using engine::Vector3;
namespace math = engine::math;

bool FPSController::crouch = false;
bool FPSController::canMove = true;
bool FPSController::isSwimming = false;
float FPSController::highestTriggerEdge = -9999;

namespace {

// The variable exists only so that Register runs during static initialisation. The key is the
// address of crouch alone, yet the function puts back all four statics, so a new static needs its
// own line here.
[[maybe_unused]] const bool registered = engine::Statics::Register(&FPSController::crouch, [] {
    FPSController::crouch = false;
    FPSController::canMove = true;
    FPSController::isSwimming = false;
    FPSController::highestTriggerEdge = -9999;
});

// Standing on the ground, the fall speed is held here, so stepping off a ledge starts a fall afresh.
constexpr float kGroundedFallSpeed = -2;

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}

engine::Animator* MainCameraAnimator() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void FPSController::OnEnabled() {
    if (!InputManager::useMobileInput) {
        // Mouse look turns the view from the mouse's own motion, so the cursor stays locked in place.
        engine::Cursor::SetLockState(lockCursor ? engine::CursorLockMode::Locked
                                                : engine::CursorLockMode::Confined);
        engine::Cursor::SetVisible(!lockCursor);
    }
    isSwimming = false;
    characterController = GetComponent<engine::CharacterCapsule>();
    if (characterController) {
        defaultColliderHeight = characterController->height();
        // Half the height is the way from the capsule's middle to its foot, which isGrounded uses
        // as the base length of its ray. It is measured here only and does not follow the crouch.
        distanceToGround = characterController->height() / 2;
    }
    FindWeaponHolderAnimator();
    mainCameraAnimator = MainCameraAnimator();
    playerStats = engine::FindFirst<PlayerStats>();
    weaponManager = engine::FindFirst<WeaponManager>();
    inputManager = engine::FindFirst<InputManager>();
    audioSource = GetComponent<engine::AudioSource>();
    previousPos = transform()->position();
}

void FPSController::FindWeaponHolderAnimator() {
    // The holder is found by its object name, so renaming it in the scene breaks the link. The
    // movement steps call this again while the animator is null, which covers a holder that
    // appears later.
    if (engine::SceneObject* holder = engine::SceneObject::Find("Weapon holder"))
        weaponHolderAnimator = holder->GetComponent<engine::Animator>();
}

void FPSController::SetHolderBool(std::string_view name, bool value) {
    if (weaponHolderAnimator) weaponHolderAnimator->SetBool(name, value);
}

// Contact of the capsule counts first; failing that, a ray down reaches 0.5 past the foot, so
// small steps and slopes do not read as air. For a height of 2 the ray is 1.5 long. Only real
// contact sets hitTheGround, which CharacterMovement reads, so this query also changes state.
bool FPSController::isGrounded() {
    haveCollision = characterController && characterController->isGrounded();
    if (haveCollision) {
        hitTheGround = true;
        return true;
    }
    return engine::Physics3D::Raycast(transform()->position(), Vector3::down, distanceToGround + 0.5f,
                                      engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip)
               .collider != nullptr;
}

bool FPSController::CheckMovement() const {
    if (InputManager::useMobileInput)
        return InputManager::joystickInputVector.x != 0 || InputManager::joystickInputVector.y != 0;
    return Input::GetAxisRaw("Vertical") != 0 || Input::GetAxisRaw("Horizontal") != 0;
}

bool FPSController::PlayerCloseToWall() const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Transform* t = camera->transform();
    return engine::Physics3D::Raycast(t->position(), t->forward(), distanceToWallRaiseWeaponUp,
                                      engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip)
               .collider != nullptr;
}

// The distance covers the time since the last call but is divided by a single frame's time, so it
// has to be called once every frame. Moving 0.1 in a 0.02 second frame gives 5; a second call in
// the same frame without movement gives 0.
float FPSController::GetVelocityMagnitude() {
    const Vector3 now = transform()->position();
    const float dt = Time::deltaTime();
    const float speed = dt > 0 ? Vector3::Distance(previousPos, now) / dt : 0;
    previousPos = now;
    return speed;
}

void FPSController::CameraLanding() {
    // Water clears both air timers, so a fall that ends in it costs no health and plays no
    // landing.
    if (isSwimming) {
        airTime = 0;
        inAirTime = 0;
        return;
    }
    if (!isGrounded()) {
        airTime += Time::deltaTime();
        return;
    }
    if (airTime > hardLandingTime) {
        if (mainCameraAnimator) mainCameraAnimator->Play("HardLanding");
        // Damage grows with the time in the air and is cut to a whole number: 2.5 seconds with a
        // minFailingDamage of 10 takes 25.
        if (playerStats) playerStats->ApplyDamage(static_cast<int>(airTime * playerStats->minFailingDamage));
        if (hardLandingSound && audioSource) audioSource->PlayOneShot(hardLandingSound);
    } else if (airTime > 0.3f) {
        if (mainCameraAnimator) mainCameraAnimator->Play("SoftLanding");
        if (softLandingSound && audioSource) audioSource->PlayOneShot(softLandingSound);
    }
    // Cleared on every grounded frame, so a landing plays once, and hops of 0.3 seconds or less
    // pass without any effect.
    airTime = 0;
}

void FPSController::OnFrame() {
    if (!characterController) characterController = GetComponent<engine::CharacterCapsule>();
    // The view may wake after the player.
    if (!mainCameraAnimator) mainCameraAnimator = MainCameraAnimator();
    // This stays ahead of the canMove check so that a fall begun before movement was frozen still
    // ends in its landing.
    CameraLanding();
    if (!canMove) return;
    if (InputManager::useMobileInput)
        MobileMovement();
    else
        StandaloneMovement();
    Crouch();
    Landing();
    CharacterMovement();
    if (mouseLookEnabled && !InventoryManager::showInventory && lockCursor) MouseLook();

    if (!isSwimming && !isClimbing) {
        // Stamina has to be above 5, not equal to it, so the cost never takes it below zero here.
        // The jump replaces the vertical speed instead of adding to it, which makes each jump
        // equally strong.
        if (isGrounded() && playerStats && playerStats->stamina > 5 && Input::GetButtonDown("Jump")) {
            playerStats->stamina -= 5;
            moveDirection.y = jumpForce;
        }
        if (characterController) {
            characterController->Move(moveDirection * Time::deltaTime());
            // Only a falling speed is reset; a jump's upward speed is left alone even if the
            // capsule still reports ground on its first frame.
            if (characterController->isGrounded() && moveDirection.y < 0)
                moveDirection.y = kGroundedFallSpeed;
        }
    }
    // Afloat, the flag goes down so that, on leaving the water, movement keeps following the
    // view's pitch until the capsule touches ground again.
    if (isSwimming && !isGrounded()) hitTheGround = false;
    if (isSwimming) {
        lastSwimmingState = true;
    } else if (lastSwimmingState) {
        if (weaponHolderAnimator) weaponHolderAnimator->Play("Unhide");
        lastSwimmingState = false;
    }
    if (weaponManager && weaponManager->activeWeapon)
        SetHolderBool("Reloading", weaponManager->activeWeapon->reloading);
}

void FPSController::StandaloneMovement() {
    if (!canMove) return;
    if (!weaponHolderAnimator) FindWeaponHolderAnimator();
    const bool runKey = inputManager && Input::GetKey(inputManager->Run);
    const bool stamina = playerStats && playerStats->stamina > 0;
    // The crouch keys are ignored in the water, and running needs both the key and some stamina
    // left.
    MovementState(runKey && stamina, true, !isSwimming);
}

void FPSController::MobileMovement() {
    // Touch play has no run key: pushing the stick more than halfway forward asks for a run.
    MovementState(InputManager::joystickInputVector.y > 0.5f, false, true);
}

// The order sets the priority: walking picks the base speed, running overrides it and crouching
// overrides both. With the defaults that gives 1, 2 and 0.4. In the air moveSpeedLocal is not
// chosen anew unless crouched, so a running jump keeps its running speed.
void FPSController::MovementState(bool runAsked, bool raiseWeapon, bool crouchKeys) {
    if (!isGrounded()) {
        SetHolderBool("InAir", true);
        SetHolderBool("Walk", false);
        SetHolderBool("Run", false);
    } else {
        if (raiseWeapon) SetHolderBool("RaiseWeapon", PlayerCloseToWall());
        SetHolderBool("InAir", false);
        const bool walking = CheckMovement();
        SetHolderBool("Walk", walking);
        if (walking) moveSpeedLocal = moveSpeed;
        // Walk is read back from the animator, so the run follows the state the animator really
        // holds; without an animator the input decides.
        const bool walkIsOn = weaponHolderAnimator ? weaponHolderAnimator->GetBool("Walk") : walking;
        if (runAsked && !isClimbing && !crouch && walkIsOn) {
            moveSpeedLocal = moveSpeed * runSpeedMultiplier;
            SetHolderBool("Run", true);
        } else {
            SetHolderBool("Run", false);
        }
    }
    if (crouch) {
        moveSpeedLocal = crouchSpeed;
        SetHolderBool("Walk", false);
        SetHolderBool("Run", false);
        SetHolderBool("Crouch", CheckMovement());
    } else {
        SetHolderBool("Crouch", false);
    }
    // The keys are read last, so a toggle changes the body height in this frame's Crouch but the
    // speed and animator bools only in the next frame.
    if (inputManager && crouchKeys) {
        if (Input::GetKeyDown(inputManager->Crouch)) crouch = !crouch;
        if (Input::GetKeyDown(inputManager->Jump)) crouch = false;
    }
}

void FPSController::Crouch() {
    const float dt = Time::deltaTime();
    if (characterController) {
        const float target = crouch ? crouchHeight : defaultColliderHeight;
        // Each frame covers a share of the remaining way, so the height eases in instead of
        // jumping. At 0.02 seconds the share is 0.16: from 2 towards 0.5 the first step ends at
        // 1.76.
        characterController->SetHeight(math::Lerp(characterController->height(), target, dt * 8));
    }
    if (camHolder) {
        const Vector3 target = crouch ? Vector3(0, 0.2f, 0) : Vector3(0, 0.4f, 0);
        // The camera sinks at twice the rate it rises, and the clamp keeps a long frame from
        // carrying it past the target.
        const float t = math::Clamp01(dt * (crouch ? 4.0f : 2.0f));
        camHolder->SetLocalPosition(Vector3::Lerp(camHolder->localPosition(), target, t));
    }
}

void FPSController::Landing() {
    if (isSwimming) {
        inAirTime = 0;
        return;
    }
    if (!isGrounded()) {
        inAirTime += Time::deltaTime();
        return;
    }
    // This uses its own timer and a 0.5 second threshold, apart from CameraLanding's airTime, so a
    // short drop can move the camera without the weapon reacting.
    if (inAirTime > 0.5f && weaponHolderAnimator) weaponHolderAnimator->Play("Landing");
    inAirTime = 0;
}

void FPSController::CharacterMovement() {
    if (!canMove || !camHolder) return;
    if (!weaponHolderAnimator) FindWeaponHolderAnimator();
    Vector3 forward = camHolder->forward();
    Vector3 right = camHolder->right();
    // On land the view's pitch must not steer the walk, so height is dropped from both axes.
    // Normalizing afterwards restores full length: looking 60 degrees down leaves a forward of
    // 0.5, which would otherwise halve the speed. In water the pitch stays, so looking down and
    // swimming forward dives.
    if (!isSwimming && hitTheGround) {
        forward = Flat(forward);
        right = Flat(right);
    }
    forward.Normalize();
    right.Normalize();

    const float dt = Time::deltaTime();
    gravity = isSwimming ? 0.05f : 10.0f;
    // Only the speed changes here; OnFrame turns it into motion. On a ladder it stands still, so
    // no fall speed builds up during the climb.
    if (!isClimbing) moveDirection.y -= gravity * dt;

    // Keys are normalized so that a diagonal, 0.71 on each axis, is no faster than straight ahead.
    // The stick is taken as it is, so a half tilt walks at half speed.
    if (InputManager::useMobileInput)
        dirVector = Vector3(InputManager::joystickInputVector.x, 0, InputManager::joystickInputVector.y);
    else
        dirVector = Vector3(Input::GetAxisRaw("Horizontal"), 0, Input::GetAxisRaw("Vertical")).normalized();

    if (!characterController) return;
    // Climbing turns forward input into motion along the body's up axis and ends any crouch. If
    // climbing and swimming are both set, none of the branches moves the capsule.
    if (isClimbing && !isSwimming) {
        crouch = false;
        SetHolderBool("HideWeapon", true);
        characterController->Move((right * dirVector.x + transform()->up() * dirVector.z) * moveSpeedLocal *
                                  dt);
    } else if (isSwimming && !isClimbing) {
        SetHolderBool("HideWeapon", true);
        characterController->Move((right * dirVector.x + forward * dirVector.z) * moveSpeedLocal * dt);
    } else if (!isSwimming && !isClimbing) {
        SetHolderBool("HideWeapon", false);
        characterController->Move((right * dirVector.x + forward * dirVector.z) * moveSpeedLocal * dt);
    }
}

void FPSController::MouseLook() {
    if (!camHolder) return;
    const engine::Quaternion base = engine::Quaternion::Euler(targetDirection.x, targetDirection.y, 0);
    // The touch look is a rate and is scaled by frame time; the mouse axes already give the motion
    // of this frame.
    Vector2 delta = InputManager::useMobileInput
                        ? InputManager::touchPanelLook * Time::deltaTime()
                        : Vector2(Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y"));
    delta = Vector2::Scale(delta, Vector2(sensitivity.x * smoothing.x, sensitivity.y * smoothing.y));
    // Scaling by smoothing above and easing by its inverse here spreads a motion over several
    // frames without losing any of it. With the defaults a mouse step of 2 becomes 3, of which 1
    // is applied in the first frame. Smoothing divides, so it must not be 0.
    _smoothMouse.x = math::Lerp(_smoothMouse.x, delta.x, 1.0f / smoothing.x);
    _smoothMouse.y = math::Lerp(_smoothMouse.y, delta.y, 1.0f / smoothing.y);
    _mouseAbsolute += _smoothMouse;
    // Recoil joins after the smoothing, so it kicks at once, and is cleared so that each kick
    // counts once. It comes before the clamp, which therefore limits it too.
    if (recoil.x != 0 || recoil.y != 0) {
        _mouseAbsolute += recoil;
        recoil = Vector2::zero;
    }
    // clampY is the whole span, so 160 allows 80 degrees up and 80 down.
    _mouseAbsolute.y = math::Clamp(_mouseAbsolute.y, -clampY * 0.5f, clampY * 0.5f);

    camHolder->SetLocalRotation(engine::Quaternion::AngleAxis(-_mouseAbsolute.y, base * Vector3::right));
    // Pitch has to be set before this line: world up is expressed in the pitched holder's own
    // space, so the yaw turns about the true vertical and the horizon stays level.
    const Vector3 localUp = camHolder->InverseTransformDirection(Vector3::up);
    camHolder->SetLocalRotation(camHolder->localRotation() *
                                engine::Quaternion::AngleAxis(_mouseAbsolute.x, localUp));
    camHolder->SetRotation(camHolder->rotation() * base);
}

void FPSController::JumpBtn() {
    if (playerStats) playerStats->stamina -= 5;
    moveDirection.y = jumpForce;
}

void FPSController::CrouchMobile() {
    if (!isSwimming) crouch = !crouch;
}

}  // namespace MossgateFPS
