#pragma once
// The winged character: pushed forward by a constant force, lifted by each tap, tilted down as it
// falls. Setting GameOver to true runs the death steps; a rewarded continue puts it back in the air.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/ParticleSystem.h"

class HGPlayerAnimation;

namespace Hoopglide {

class GameManagerDunk;

class PlayerDunk : public engine::Component {
  public:
    // Upward speed of a flap.
    float jumpForce = 0.0f;
    engine::Ref<engine::Body2D> thisRigidbody;
    // Parameters "IsFly" (bool), "IsSpeed" (float) and "IsDead" (trigger).
    engine::Ref<engine::Animator> thisAnimator;
    // Points of the next clean pass, less one.
    int combo = 1;
    int score = 0;
    // The forward force.
    float forwardSpeed = 0.0f;
    // A flap waits for the next physics step.
    bool didFlap = false;
    // Speed of the flap animation; falls back to isSpeedFly once countDown runs out.
    float countClick = 1.0f;
    float isSpeedFly = 1.0f;
    float countDown = 0.5f;
    // The window each tap restarts.
    float countUp = 0.5f;
    // Seconds the character is held after a continue.
    float duration = 1.0f;
    engine::Ref<GameManagerDunk> gameManager;
    // Declared; nothing reads them.
    float torque = 30.0f;
    float turn = 0.0f;
    float rotationSpeed = 3.0f;
    engine::Ref<HGPlayerAnimation> playerAnimation;
    // Where the character stood on its first frame.
    engine::Vector3 startPos;
    engine::Ref<engine::ParticleSystem> hitEffect;
    engine::Ref<engine::ParticleSystem> smokeEffect;
    // Declared; nothing reads it.
    engine::Ref<engine::RenderComponent> effectRenderer;
    // Tilt coefficient.
    float a = 0.5f;
    // Set by input; nothing reads it.
    bool isRotation = false;

    bool GameOver() const { return gameOver; }
    // True runs the death steps; false only stores the flag.
    void SetGameOver(bool value);

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Back 1 unit at the start height, held still for `duration`, then live again; score, combo and
    // hoops are kept.
    void ReplayGameDunk();
    // What a tap does to the flap animation's speed.
    void SpeedFly();
    // The fall-back countdown alone.
    void WaitSpeedFly();
    // Level while rising or falling slowly, diving down to -90 degrees as it falls faster.
    void RotationBird();

    std::string TypeName() const override { return "PlayerDunk"; }

  private:
    void Flap();
    void DeathSteps();
    // The hoops already behind the character count as passed, so a continue after a miss can last.
    void MarkPassedHoops();
    engine::Routine HoldThenPlay();
    void SetFly(bool value);

    bool gameOver = false;
};

}  // namespace Hoopglide
