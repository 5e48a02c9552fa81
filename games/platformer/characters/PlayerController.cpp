/*
 * Drives a character from the keys on top of the gravity handling it inherits. Each physics step
 * runs the base step first, then reads input, moves the body and lets the camera follow, but only
 * for the character under control. Move also selects sounds and animation from the same grounded
 * state. Death, removal and respawning are separate calls, and respawnPoint links the start
 * position, checkpoints and traps.
 */
#include "games/platformer/characters/PlayerController.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/carry/CarryController.h"
#include "games/platformer/carry/StickyObject.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerCameraController.h"
#include "games/platformer/characters/PlayerRendererController.h"
#include "games/platformer/characters/TTPlayerAnimation.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/keys/InputManager.h"
#include "games/platformer/platforms/ButtonDontPushController.h"
#include "games/platformer/sound/AudioManager.h"
#include "games/platformer/stage/Trap.h"

namespace Tandemtrek {

void PlayerController::OnCreate() {
    GravityController::OnCreate();
    birdAnim = GetComponentInChildren<TTPlayerAnimation>(true);
}

void PlayerController::OnStart() {
    // The starting place serves as respawn point until a checkpoint is touched.
    respawnPoint = transform()->position();
}

void PlayerController::OnDestroyed() {
    // Ends a pending DeactiveAfterDelay, which would otherwise resume on a destroyed object.
    StopAllRoutines();
}

// Only true starts an animation; false just clears the flag and leaves the current one playing.
void PlayerController::SetIsIdleBird(bool value) {
    isIdleBird = value;
    if (value)
        if (TTPlayerAnimation* animation = birdAnim.get()) animation->SetCharacterState("idle");
}

void PlayerController::SetIsRunBird(bool value) {
    isRunBird = value;
    if (value)
        if (TTPlayerAnimation* animation = birdAnim.get()) animation->SetCharacterState("run");
}

void PlayerController::SetAnimatorBool(const char* name, bool value) {
    Player* player = ThisPlayer.get();
    if (player == nullptr) return;
    if (engine::Animator* animator = player->ThisAnimator.get()) animator->SetBool(name, value);
}

void PlayerController::OnPhysicsStep() {
    GravityController::OnPhysicsStep();
    SetAnimatorBool("isGrounded", IsGrounded());
    engine::Body2D* body = thisRigidbody.get();
    if (!isControlling) {
        // An uncontrolled character is held still sideways but keeps its vertical speed, so it can
        // still fall. Returning here also keeps it from moving the camera.
        if (body != nullptr) body->SetVelocity(engine::Vector2(0.0f, body->velocity().y));
        return;
    }
    if (isAlive) {
        int move = 0;
        bool jump = false;
        if (const InputManager* input = InputManager::Instance()) {
            const bool right = input->IsButton(GameKey::Right, {KeyState::Press, KeyState::Hold});
            const bool left = input->IsButton(GameKey::Left, {KeyState::Press, KeyState::Hold});
            // Both keys together cancel out: 1 - 1 gives 0 and the character stands.
            move = (right ? 1 : 0) - (left ? 1 : 0);
            // A held key counts as well, so the character jumps again as soon as it is grounded.
            jump = input->IsButton(GameKey::Jump, {KeyState::Press, KeyState::Hold});
        }
        Move(move, jump);
    }
    // Follows after the movement, and also while the character is dead but still under control.
    if (Player* player = ThisPlayer.get())
        if (PlayerCameraController* camera = player->CameraController.get()) camera->MoveCameraTowardPlayer();
}

void PlayerController::Move(int move, bool jump) {
    engine::Body2D* body = thisRigidbody.get();
    if (body == nullptr) return;
    const bool grounded = IsGrounded();
    // Without canAirControl, the horizontal speed and facing stay untouched in the air.
    if (grounded || canAirControl) {
        body->SetVelocity(engine::Vector2(runSpeed * static_cast<float>(move), body->velocity().y));
        // The product is -1 only when the move opposes the facing, such as move 1 with facing -1;
        // standing still gives 0 and never flips.
        if (move * currentFacing == -1) Flip();
    }
    if (grounded && jump) {
        // Replaces the run speed set above, so the jump starts straight up; with canAirControl, a
        // later airborne step can add sideways speed again.
        body->SetVelocity(engine::Vector2(0.0f, jumpForce));
        PlaySound("Jump");
        if (TTPlayerAnimation* animation = birdAnim.get()) animation->SetCharacterState("jump");
    } else if (!grounded) {
        StopSound("Walk");
    } else if (move != 0) {
        PlaySound("Walk");
        SetIsRunBird(true);
        isIdleBird = false;
    } else {
        StopSound("Walk");
        isRunBird = false;
        SetIsIdleBird(true);
    }
    SetAnimatorBool("isRunning", move != 0);
}

void PlayerController::Flip() {
    Player* player = ThisPlayer.get();
    if (player == nullptr || !player->RendererController) return;
    // The facing is taken from what FlipPlayer returns, so it matches the renderer rather than
    // being negated here.
    currentFacing = player->RendererController->FlipPlayer();
}

void PlayerController::EnableControl(bool isEnable) {
    isControlling = isEnable;
    if (isEnable) return;
    // The body is stopped at once instead of at the next physics step.
    if (engine::Body2D* body = thisRigidbody.get())
        body->SetVelocity(engine::Vector2(0.0f, body->velocity().y));
    SetAnimatorBool("isRunning", false);
}

// Plays only the sound and animation; taking the character out of the scene is left to Deactive.
void PlayerController::Die() {
    PlaySound("Die");
    if (TTPlayerAnimation* animation = birdAnim.get()) animation->SetCharacterState("die");
}

// Undoes the ties in both directions before switching off: the character leaves its carrier and
// sticky platform, then its own riders are sent back to their first parents. Were the object
// switched off first, anything still parented beneath it would go inactive with it.
void PlayerController::Deactive() {
    StopSound("Walk");
    if (CarryController* carry = GetComponent<CarryController>()) carry->ReleaseCarrierIfHave();
    if (StickyObject* sticky = GetComponent<StickyObject>()) sticky->ReleaseParent();
    if (CarryController* carry = GetComponent<CarryController>()) carry->RemoveCarryContainer();
    sceneObject()->SetActive(false);
}

engine::Routine PlayerController::DeactiveAfterDelay() {
    co_await engine::Wait::Seconds(delayToRemoveAfterDead);
    Deactive();
}

// Costs one heart and returns the character to respawnPoint; without a PlayerHeart it still
// returns, with a warning.
void PlayerController::PlayerSpawn() {
    if (PlayerHeart* hearts = PlayerHeart::Instance())
        hearts->TakeDamage(1);
    else
        engine::Log::Warning("PlayerController: no PlayerHeart in the scene; no heart is taken");
    transform()->SetPosition(respawnPoint);
}

void PlayerController::OnOverlapBegin2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    if (other->GetComponent<Trap>() != nullptr ||
        other->GetComponent<ButtonDontPushController>() != nullptr) {
        transform()->SetPosition(respawnPoint);
        // Leaves before the checkpoint test, so a hazard can never become the respawn point.
        return;
    }
    if (other->sceneObject()->CompareTag("CheckPoint")) {
        PlaySound("CheckPoint");
        // Stores where the character is at the moment of touching, not the checkpoint's own
        // position.
        respawnPoint = transform()->position();
    }
}

}  // namespace Tandemtrek
