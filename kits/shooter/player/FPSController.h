#pragma once
// The first-person player: walks, runs, crouches, jumps and swims a character capsule along the
// camera holder's axes, turns the camera holder with the mouse or the touch look area (smoothed,
// with the weapon's recoil, pitch held within the clamp), and plays the landings: the camera's soft
// or hard landing with its sound and fall damage, and the weapon holder's.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class CharacterCapsule;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class InputManager;
class PlayerStats;
class WeaponManager;

class FPSController : public engine::Component {
  public:
    float moveSpeed = 1;
    float crouchSpeed = 0.4f;
    float runSpeedMultiplier = 2;
    float jumpForce = 4;
    float crouchHeight = 0.5f;
    bool lockCursor = false;
    PlayerStats* playerStats = nullptr;
    engine::CharacterCapsule* characterController = nullptr;
    engine::Transform* camHolder = nullptr;
    float moveSpeedLocal = 0;
    float distanceToGround = 0;
    engine::Animator* weaponHolderAnimator = nullptr;
    engine::Animator* mainCameraAnimator = nullptr;
    WeaponManager* weaponManager = nullptr;
    bool isClimbing = false;
    float inAirTime = 0;
    bool mouseLookEnabled = true;
    engine::Vector3 previousPos;
    engine::Vector3 dirVector;
    InputManager* inputManager = nullptr;
    float defaultColliderHeight = 0;
    float clampY = 160;
    engine::Vector2 sensitivity{0.5f, 0.5f};
    engine::Vector2 smoothing{3, 3};
    engine::Vector2 targetDirection;
    engine::Vector2 _mouseAbsolute;
    engine::Vector2 _smoothMouse;
    std::shared_ptr<engine::AudioClip> softLandingSound;
    std::shared_ptr<engine::AudioClip> hardLandingSound;
    float hardLandingTime = 2;
    engine::AudioSource* audioSource = nullptr;
    float airTime = 0;
    bool hitTheGround = true;
    engine::Vector2 recoil;
    engine::Vector3 moveDirection;
    float gravity = 10;
    bool lastSwimmingState = false;
    float distanceToWallRaiseWeaponUp = 0.1f;
    bool haveCollision = false;

    static bool crouch;
    static bool canMove;
    static bool isSwimming;
    static float highestTriggerEdge;

    bool isGrounded();
    bool CheckMovement() const;
    bool PlayerCloseToWall() const;
    // Metres per second since the last call; 0 while the frame time is 0 (a pause).
    float GetVelocityMagnitude();
    // The camera's landing: airborne time counted, and on the ground a soft or hard landing.
    void CameraLanding();
    void Landing();
    void Crouch();
    void CharacterMovement();
    void MouseLook();
    void StandaloneMovement();
    void MobileMovement();
    // Touch buttons.
    void JumpBtn();
    void CrouchMobile();

    void OnEnabled() override;
    void OnFrame() override;
    std::string TypeName() const override { return "FPSController"; }

  private:
    // The weapon holder's movement bools and the speed, shared by the desktop and touch steps.
    void MovementState(bool runAsked, bool raiseWeapon, bool crouchKeys);
    void SetHolderBool(std::string_view name, bool value);
    void FindWeaponHolderAnimator();
};

}  // namespace MossgateFPS
