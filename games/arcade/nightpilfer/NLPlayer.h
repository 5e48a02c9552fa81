#pragma once
// The thief: a tap jumps, a second tap in the air makes a lower double jump (one point, then two),
// a wall ends the run, any other contact is a landing. It leans back a little after each jump.
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "games/arcade/nightpilfer/PlayerState.h"

class NLPlayerAnimation;

namespace Nightpilfer {

class NLGameManager;

using DelegateGameOver = std::function<void()>;
using DelegateIncreaseScore = std::function<void(int Score)>;

class NLPlayer : public engine::Component {
  public:
    // Assigned by the game manager; the player calls them.
    DelegateGameOver GameOver;
    DelegateIncreaseScore IncreaseScore;
    Nightpilfer::PlayerState PlayerState = Nightpilfer::PlayerState::OnGround;
    float JumpForce = 10.0f;
    int PlayerScore = 0;
    bool isDead = false;
    // A touch is being read this frame (the mouse branch then stays quiet).
    bool isTouch = false;
    // Taken when created; nothing else uses it.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Body2D> thisRigidbody;
    engine::Ref<NLGameManager> manager;
    // Degrees of lean at a full `turn`.
    float torque = 30.0f;
    // Lean amount, 0 (upright) to about 1.
    float turn = 0.0f;
    float rotationSpeed = 1.0f;
    // A jump happened since the last physics step.
    bool isRotation = false;
    engine::Ref<NLPlayerAnimation> playerAnimation;
    engine::Ref<engine::ParticleSystem> hitEffect;
    engine::Ref<engine::ParticleSystem> flyEffect;
    // Taken when created; nothing else uses it.
    engine::Ref<engine::RenderComponent> runningEffectRenderer;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin2D(const engine::Collision2D& collision) override;
    void OnContactEnd2D(const engine::Collision2D& collision) override;

    void PlayerJump();
    void RotationBird();
    void InputNightpilfer();

    std::string TypeName() const override { return "NLPlayer"; }

  private:
    void SetVelocity(const engine::Vector2& velocity);
    void RequestState(const char* state);
    void ReportScore();
};

}  // namespace Nightpilfer
