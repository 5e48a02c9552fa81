#pragma once
// A character's movement: its own gravity and ground probe, and while it is the controlled one the
// Left, Right and Jump keys read in every physics step. A character that is not controlled keeps no
// sideways speed but still falls. Traps send it back to its last checkpoint.
#include <string>

#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/physics/GravityController.h"

namespace Tandemtrek {
class TTPlayerAnimation;

class PlayerController : public GravityController {
  public:
    engine::Ref<Player> ThisPlayer;
    float jumpForce = 12.0f;
    float runSpeed = 5.0f;
    bool canAirControl = true;
    float delayToRemoveAfterDead = 1.0f;
    // The position on the first frame, later the last checkpoint.
    engine::Vector3 respawnPoint;
    // 1 facing right, -1 facing left.
    int currentFacing = 1;
    engine::Ref<TTPlayerAnimation> birdAnim;

    bool IsAlive() const { return isAlive; }
    bool IsControlling() const { return isControlling; }
    bool IsIdleBird() const { return isIdleBird; }
    bool IsRunBird() const { return isRunBird; }
    // Given true, switch the skeletal animation to "idle" or "run".
    void SetIsIdleBird(bool value);
    void SetIsRunBird(bool value);

    // Control on or off; off also stops the character sideways.
    void EnableControl(bool isEnable);
    // One step of movement: `move` -1, 0 or 1, `jump` held.
    void Move(int move, bool jump);
    void Flip();
    void Die();
    // Takes the character out of play.
    void Deactive();
    engine::Routine DeactiveAfterDelay();
    // One heart lost, then back to the respawn point.
    void PlayerSpawn();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;
    void OnDestroyed() override;

    std::string TypeName() const override { return "PlayerController"; }

  private:
    void SetAnimatorBool(const char* name, bool value);

    bool isAlive = true;
    bool isControlling = false;
    bool isIdleBird = false;
    bool isRunBird = false;
};

}  // namespace Tandemtrek
