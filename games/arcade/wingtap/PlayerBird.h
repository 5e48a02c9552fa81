#pragma once
// The bird: a flap sets its velocity, its tilt follows its vertical speed, a touch of a killing
// object ends the run, and leaving a gap's trigger scores. A rewarded continue puts it back at its
// start, holds it there a few frames and keeps it harmless for a second.
#include "engine/core/Engine.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponent.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "games/arcade/wingtap/WTPlayerAnimation.h"

namespace Wingtap {

class PlayerBird : public engine::Component {
  public:
    // The bird's body, taken from its own object when it is created.
    engine::Ref<engine::Body2D> thisRigidbody;
    // x velocity given by a flap.
    float speed = 5.0f;
    // y velocity given by a flap.
    float jumpForce = 2.0f;
    // Declared with the flap settings; nothing reads it.
    float rotationSpeed = 3.0f;
    // Where the bird is placed when it is created.
    engine::Vector3 positionBird;
    // Copied into the body when the bird is created.
    float mass = 3.0f;
    float gravitiScale = 5.0f;
    // Frames, less one, that a continue holds the bird at its start.
    float duration = 0.0f;
    // The bird's position on its first frame; a continue returns it there.
    engine::Vector3 startPos;
    engine::Ref<GameManagerBird> gameManager;
    engine::Ref<WTPlayerAnimation> playerAnimation;
    engine::Ref<engine::ParticleSystem> hitEffect;
    engine::Ref<engine::ParticleSystem> smokeEffect;
    // The particle renderer of the bird's own object, when it has one; kept, not used.
    engine::Ref<engine::RenderComponent> effectRenderer;
    // Tilt coefficient.
    float a = 0.5f;
    // Set by input; nothing reads it.
    bool isRotation = false;
    // True while the bird can die: from its creation, and again one second after a continue.
    bool isGameOver = true;

    bool IsJumping() const { return isJumping; }
    // A flap waits for the next physics step; setting the flag also wakes the body into dynamics.
    void SetIsJumping(bool value);

    // The body's angle in degrees for vertical speed `vy` (after a flap).
    float TiltFor(float vy) const;

    // Puts the bird back for a rewarded continue.
    void ReplayGameBird();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactBegin2D(const engine::Collision2D& collision) override;
    void OnOverlapEnd2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "PlayerBird"; }

  private:
    void Die();
    void HideCurrentView();
    engine::Routine HoldAtStart();
    engine::Routine Grace();

    // A flap is pending for the next physics step.
    bool isJumping = false;
};

}  // namespace Wingtap
