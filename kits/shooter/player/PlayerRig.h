#pragma once
// Builds the first-person player for a scene: "GamePrefab" holding the "Player" (tag "Player": the
// character capsule, a kinematic body, the controller and stats, footsteps and the ground probe),
// its "Camera Holder" (box collider off until the camera falls at death), the lean and bob stages,
// the "Main Camera" (tag "MainCamera": sphere collider, look-at probe, landing animations), the
// "Weapon holder" and the sway stage; the input hub, timed actions and sounds; and the HUD. Games
// choose the pieces they take.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace MossgateFPS {

class ActionWait;
class CabProbeTarget;
class FPSController;
class InputManager;
class PlayerStats;
class UseObjects;
class PlayerHud;

struct PlayerRigOptions {
    engine::Vector3 position;
    // Degrees about the vertical the view starts turned.
    float yaw = 0;
    // The touch controls (stick, look area, buttons) stand in for keys and mouse.
    bool mobileInput = false;
    // The third-person body below the view (desktop only).
    bool body = true;
    bool hud = true;
    // The cab the look-at probe tells which lever is looked at.
    CabProbeTarget* cab = nullptr;

    float capsuleHeight = 1.8f;
    float capsuleRadius = 0.35f;
    float crouchHeight = 1;
    float moveSpeed = 3;
    float crouchSpeed = 1.5f;
    float jumpForce = 4.5f;
    engine::Vector2 sensitivity{1, 1};
    engine::Vector2 touchSensitivity{6, 6};
};

struct PlayerRig {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* cameraHolder = nullptr;
    engine::SceneObject* mainCamera = nullptr;
    engine::SceneObject* weaponHolder = nullptr;
    engine::Camera* camera = nullptr;
    FPSController* controller = nullptr;
    PlayerStats* stats = nullptr;
    UseObjects* use = nullptr;
    InputManager* input = nullptr;
    ActionWait* actionWait = nullptr;
    PlayerHud* hud = nullptr;
};

// Call inside a scene builder; the objects wake with the scene.
PlayerRig BuildPlayerRig(const PlayerRigOptions& options);

}  // namespace MossgateFPS
