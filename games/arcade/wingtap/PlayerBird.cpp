/*
 * Drives the bird through flap, death and continue. A flap request only raises a flag; the physics
 * step turns it into velocity and tilt. Two more flags steer the rest: isPlay on the shared
 * manager says whether the run is live, and isGameOver, despite its name, is true while the bird
 * can die. Death clears both, and a continue brings them back in stages through HoldAtStart and
 * Grace.
 */
#include "games/arcade/wingtap/PlayerBird.h"

#include <algorithm>

#include "ads/AdsGameManager.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "framework/KVXSoundManagement.h"
#include "framework/KVXWindow.h"
#include "games/arcade/wingtap/GameOverBird.h"
#include "games/arcade/wingtap/Panel_GameOverBird.h"
#include "games/arcade/wingtap/PipeScore.h"
#include "games/arcade/wingtap/ScoreBird.h"

namespace Wingtap {
namespace {

void PlaySound(const char* key) {
    if (KVXSoundManagement* sounds = KVXSoundManagement::instance()) sounds->Play(key);
}

}  // namespace

void PlayerBird::OnCreate() {
    thisRigidbody = GetComponent<engine::Body2D>();
    // This overrides where the scene placed the bird; OnStart then reads the position back as the
    // continue point.
    positionBird = engine::Vector3(-1.5f, 0.0f, 0.0f);
    transform()->SetPosition(positionBird);
    if (engine::Body2D* body = thisRigidbody.get()) {
        body->SetMass(mass);
        body->SetGravityScale(gravitiScale);
    }
    gameManager = engine::FindFirst<GameManagerBird>();
    playerAnimation = engine::FindFirst<WTPlayerAnimation>();
    effectRenderer = GetComponent<engine::ParticleSystem>();
}

void PlayerBird::OnStart() {
    startPos = transform()->position();
}

void PlayerBird::SetIsJumping(bool value) {
    isJumping = value;
    if (engine::Body2D* body = thisRigidbody.get()) body->SetIsKinematic(false);
}

// A signed square around vy = -2, the speed at which the bird is level. With a = 0.5, vy 2 gives
// 0.5 * 16 = 8 degrees, and vy -16 gives -98, held at -90; the upper limit is 30.
float PlayerBird::TiltFor(float vy) const {
    const float x = vy + 2.0f;
    const float sign = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    return std::max(std::min(a * sign * x * x, 30.0f), -90.0f);
}

void PlayerBird::OnPhysicsStep() {
    GameManagerBird* manager = gameManager.get();
    engine::Body2D* body = thisRigidbody.get();
    if (manager == nullptr || body == nullptr || !manager->isPlay) return;
    engine::Vector2 velocity = body->velocity();
    if (isJumping) {
        // The velocity is replaced, not added to, so a flap gives the same lift however fast the
        // bird was falling.
        velocity = engine::Vector2(speed, jumpForce);
        PlaySound("Wing");
        if (WTPlayerAnimation* animation = playerAnimation.get()) animation->SetCharacterState("run");
        if (engine::ParticleSystem* smoke = smokeEffect.get(); smoke != nullptr && !smoke->isPlaying())
            smoke->Play();
    }
    body->SetVelocity(velocity);
    // Several requests before one step merge into a single flap.
    isJumping = false;
    body->SetRotation(TiltFor(velocity.y));
}

void PlayerBird::OnContactBegin2D(const engine::Collision2D& collision) {
    const GameManagerBird* manager = gameManager.get();
    if (manager == nullptr || !manager->isPlay || !isGameOver) return;
    if (collision.collider == nullptr || collision.collider->GetComponent<GameOverBird>() == nullptr) return;
    Die();
}

void PlayerBird::OnOverlapEnd2D(engine::Collider2D* other) {
    if (other == nullptr || other->GetComponent<PipeScore>() == nullptr) return;
    ScoreBird* score = ScoreBird::Instance();
    if (score == nullptr) {
        engine::Log::Warning("PlayerBird: no ScoreBird in the scene; the point is not counted");
        return;
    }
    score->UpdateScoreBird();
}

void PlayerBird::Die() {
    if (engine::ParticleSystem* hit = hitEffect.get()) {
        if (hit->isPlaying()) {
            hit->Stop();
            engine::Log::Info("No Effect");
        } else {
            hit->Play();
            engine::Log::Info("Effect");
        }
    }
    PlaySound("Hit");
    if (WTPlayerAnimation* animation = playerAnimation.get()) animation->SetCharacterState("die");
    // Must come before ShowSubView: it hides the last view in the window's history, which is meant
    // to be the one being left.
    HideCurrentView();
    if (KVXUIManagerV2::KVXWindow* top = KVXUIManagerV2::KVXWindow::FindTopWindow())
        top->ShowSubView<Panel_GameOverBird>();
    if (GameManagerBird* manager = gameManager.get()) manager->isPlay = false;
    isGameOver = false;
    if (AdsGameManager* ads = AdsGameManager::Instance())
        ads->ShowAdsInterGame();
    else
        engine::Log::Warning("PlayerBird: no AdsGameManager in the scene; the game over is not counted");
}

void PlayerBird::HideCurrentView() {
    KVXUIManagerV2::KVXWindow* top = KVXUIManagerV2::KVXWindow::FindTopWindow();
    if (top == nullptr) {
        engine::Log::Warning("PlayerBird: no window to show the game over on");
        return;
    }
    if (top->_history.empty() || !top->_history.back()) {
        engine::Log::Warning("PlayerBird: the top window lists no view to hide");
        return;
    }
    top->_history.back()->Hide();
}

void PlayerBird::ReplayGameBird() {
    if (WTPlayerAnimation* animation = playerAnimation.get()) animation->SetCharacterState("run");
    transform()->SetPosition(startPos);
    StartRoutine(HoldAtStart());
}

engine::Routine PlayerBird::HoldAtStart() {
    // With duration 0 the body runs once, for one frame; with 2 it runs for counter 2, 1 and 0,
    // three frames.
    for (float counter = duration; counter >= 0.0f; counter -= 1.0f) {
        // Repeated on each pass because SetIsJumping would switch the body back to dynamics.
        if (engine::Body2D* body = thisRigidbody.get()) body->SetIsKinematic(true);
        co_await engine::Wait::FrameEnd{};
    }
    // Stays false until Grace ends, so the run can go live again without a touch ending it at
    // once.
    isGameOver = false;
    if (GameManagerBird* manager = gameManager.get()) manager->isPlay = true;
    if (engine::Body2D* body = thisRigidbody.get()) body->SetIsKinematic(false);
    StartRoutine(Grace());
}

engine::Routine PlayerBird::Grace() {
    co_await engine::Wait::Seconds(1.0f);
    isGameOver = true;
}

}  // namespace Wingtap
