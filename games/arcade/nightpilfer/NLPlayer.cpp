/*
 * Turns taps into jumps, points and lean, and contacts into landings or the end of the run. Frames
 * read the input, physics steps apply the lean, and contacts reset the jump state. PlayerState
 * ties these together: it goes from OnGround to JumpOnce to JumpTwice, and a contact with anything
 * but a wall brings it back. Results leave through the two optional callbacks and through state
 * words sent to the animation.
 */
#include "games/arcade/nightpilfer/NLPlayer.h"

#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/NLGameManager.h"
#include "games/arcade/nightpilfer/NLPlayerAnimation.h"

using namespace engine;

namespace Nightpilfer {

void NLPlayer::OnCreate() {
    // Starting from the stored score lets a continued run count on from where the last one ended.
    PlayerScore = Prefs::GetInt("CurrentScore", 0);
    PlayerState = PlayerState::OnGround;
    anim = GetComponent<Animator>();
    thisRigidbody = GetComponent<Body2D>();
    runningEffectRenderer = GetComponentInChildren<ParticleSystem>();
}

void NLPlayer::OnStart() {
    manager = FindFirst<NLGameManager>();
    playerAnimation = FindFirst<NLPlayerAnimation>();
    if (!manager) Log::Warning("Nightpilfer: the thief finds no game manager; taps are not read");
}

void NLPlayer::OnFrame() {
    // A paused game reads no taps: they would jump and score while everything else stands still.
    if (Time::timeScale() == 0.0f) return;
    if (manager && manager->isPlay) InputNightpilfer();
}

void NLPlayer::OnPhysicsStep() {
    RotationBird();
}

void NLPlayer::InputNightpilfer() {
    // While there are touches the mouse branch is not reached, so a tap that is also reported as a
    // mouse press cannot jump twice.
    if (Input::touchCount() > 0) {
        for (const Touch& touch : Input::touches()) {
            isTouch = true;
            if (touch.phase == TouchPhase::Began) {
                isRotation = true;
                PlayerJump();
            }
        }
        isTouch = false;
        return;
    }
    if (Input::GetMouseButtonDown(0) && !isTouch) {
        isRotation = true;
        PlayerJump();
    }
}

// One spell in the air can earn 3 points, 1 for the first jump and 2 for the second; further taps
// change nothing until a landing resets the state.
void NLPlayer::PlayerJump() {
    if (isDead) return;
    if (PlayerState == PlayerState::OnGround) {
        PlayerState = PlayerState::JumpOnce;
        PlaySound("Vexmoor_Jump");
        SetVelocity(Vector2::up * JumpForce + Vector2::left);
        PlayerScore += 1;
        PlaySound("Point");
        ReportScore();
    } else if (PlayerState == PlayerState::JumpOnce) {
        PlayerState = PlayerState::JumpTwice;
        PlaySound("Hop");
        // The velocity is set, not added, so the second jump is equally strong whether the thief
        // is rising or falling: with JumpForce 10 it is 8 upward, against 10 for the first.
        SetVelocity(Vector2::up * (0.8f * JumpForce) + Vector2::left);
        PlayerScore += 2;
        PlaySound("ScoreX2");
        ReportScore();
        if (flyEffect && !flyEffect->isPlaying()) flyEffect->Play();
    } else {
        return;
    }
    isTouch = false;
}

// Adds lean on the physics step after a tap and sheds it on the later ones. With rotationSpeed 1
// and a step of 0.02 s, a tap adds 0.4, which is 12 degrees at torque 30, and each later step
// takes off 0.02, so about 20 steps bring the thief upright.
void NLPlayer::RotationBird() {
    const float step = Time::fixedDeltaTime();
    if (isRotation && turn < 1.0f)
        turn += rotationSpeed * step * 20.0f;
    else if (!isRotation && turn > 0.0f)
        turn -= rotationSpeed * step;
    if (thisRigidbody) thisRigidbody->SetRotation(turn * torque);
    isRotation = false;
}

void NLPlayer::OnContactBegin2D(const Collision2D& collision) {
    if (collision.collider != nullptr && collision.collider->CompareTag("Wall")) {
        // Set before the callback, so PlayerJump already refuses taps while the end of the run is
        // handled.
        isDead = true;
        if (GameOver) GameOver();
        PlaySound("Death");
        RequestState("die");
        return;
    }
    RequestState("run");
    PlayerState = PlayerState::OnGround;
    PlaySound("Fall");
    if (!hitEffect) return;
    if (hitEffect->isPlaying())
        hitEffect->Stop();
    else
        hitEffect->Play();
}

void NLPlayer::OnContactEnd2D(const Collision2D& collision) {
    if (collision.collider != nullptr && collision.collider->CompareTag("Valid")) RequestState("fly");
}

void NLPlayer::SetVelocity(const Vector2& velocity) {
    if (thisRigidbody) thisRigidbody->SetVelocity(velocity);
}

void NLPlayer::RequestState(const char* state) {
    if (playerAnimation) playerAnimation->SetCharacterState(state);
}

void NLPlayer::ReportScore() {
    if (IncreaseScore) IncreaseScore(PlayerScore);
}

}  // namespace Nightpilfer
