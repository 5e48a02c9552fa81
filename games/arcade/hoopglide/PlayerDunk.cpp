/*
 * Turns taps into flaps and carries the character through death and continue. OnFrame stores a tap
 * in didFlap and OnPhysicsStep consumes it, so a tap that falls between two physics steps is not
 * lost. Taps count only while gameOver is false and the manager's isPlay is true.
 * SetGameOver(true) runs the death steps; ReplayGameDunk steps the character back, marks the hoops
 * behind it and holds it before both game-over flags are cleared.
 */
#include "games/arcade/hoopglide/PlayerDunk.h"

#include <algorithm>

#include "ads/AdsGameManager.h"
#include "engine/input/Input.h"
#include "framework/KVXWindow.h"
#include "games/arcade/hoopglide/DunkSound.h"
#include "games/arcade/hoopglide/GameManagerDunk.h"
#include "games/arcade/hoopglide/HGPlayerAnimation.h"
#include "games/arcade/hoopglide/Panel_GameOverDunk.h"
#include "games/arcade/hoopglide/TorusDunk.h"

using namespace engine;

namespace Hoopglide {
namespace {

// Toggles instead of restarting: a tap starts the smoke, and the next one stops it if it is still
// playing.
void ToggleEffect(ParticleSystem* effect) {
    if (effect == nullptr) return;
    if (effect->isPlaying()) {
        effect->Stop();
    } else {
        effect->Play();
    }
}

}  // namespace

void PlayerDunk::OnStart() {
    startPos = transform()->position();
    if (!gameManager) {
        gameManager = FindFirst<GameManagerDunk>();
        if (!gameManager) Log::Error("PlayerDunk: no GameManagerDunk in the scene; taps are not read");
    }
    // A kinematic body ignores gravity and forces, so the character stays put until the body is
    // made dynamic.
    if (thisRigidbody) thisRigidbody->SetBodyType(BodyType2D::Kinematic);
}

void PlayerDunk::OnFrame() {
    const bool playing = gameManager && gameManager->isPlay;
    if (!gameOver && playing) {
        if (Input::GetMouseButtonDown(0)) {
            Flap();
        } else {
            SetFly(false);
            isRotation = false;
        }
    }
    WaitSpeedFly();
    RotationBird();
}

void PlayerDunk::OnPhysicsStep() {
    if (gameManager && gameManager->isGameOver) return;
    if (!thisRigidbody) return;
    thisRigidbody->AddForce(Vector2(forwardSpeed, 0.0f));
    if (!didFlap) return;
    // The vertical speed is replaced, not added to, so a flap gives the same lift whether the
    // character was rising or falling. Several taps before one step make one flap.
    thisRigidbody->SetVelocity(Vector2(thisRigidbody->velocity().x, jumpForce));
    didFlap = false;
}

void PlayerDunk::Flap() {
    didFlap = true;
    SetFly(true);
    if (playerAnimation) playerAnimation->SetCharacterState("jumb");
    SpeedFly();
    PlayDunkSound("Wings");
    isRotation = true;
    ToggleEffect(smokeEffect.get());
}

void PlayerDunk::SpeedFly() {
    countDown = countUp;
    // Quick taps build up: from 1.0 they send 1.2, 1.4, 1.6. Once countUp seconds pass without a
    // tap, WaitSpeedFly resets countClick, and the next tap sends 1.2 again.
    countClick += 0.2f;
    if (thisAnimator) thisAnimator->SetFloat("IsSpeed", countClick);
}

void PlayerDunk::WaitSpeedFly() {
    countDown -= Time::deltaTime();
    if (countDown <= 0.0f) countClick = isSpeedFly;
}

void PlayerDunk::RotationBird() {
    if (!thisRigidbody) return;
    // The offset of 2 keeps the character level until it falls faster than 2. With a = 0.5, a
    // vertical speed of -10 gives x = -8 and 0.5 * -64 = -32 degrees; positive results are cut to
    // 0.
    const float x = thisRigidbody->velocity().y + 2.0f;
    const float sign = x >= 0.0f ? 1.0f : -1.0f;
    const float angle = std::max(std::min(a * sign * x * x, 0.0f), -90.0f);
    thisRigidbody->SetRotation(angle);
}

void PlayerDunk::SetFly(bool value) {
    if (thisAnimator) thisAnimator->SetBool("IsFly", value);
}

void PlayerDunk::SetGameOver(bool value) {
    gameOver = value;
    if (value) DeathSteps();
}

void PlayerDunk::DeathSteps() {
    if (thisAnimator) thisAnimator->SetTrigger("IsDead");
    if (playerAnimation) playerAnimation->SetCharacterState("die");
    PlayDunkSound("DeathDunk");

    if (KVXUIManagerV2::KVXWindow* window = KVXUIManagerV2::KVXWindow::FindTopWindow()) {
        if (auto* view = window->ShowSubView<Panel_GameOverDunk>()) {
            view->ShowHighScoreDunk();
            view->ShowScoreDunk();
        }
    } else {
        Log::Error("PlayerDunk: no window in the scene; the game-over view is not shown");
    }

    ToggleEffect(hitEffect.get());

    if (AdsGameManager* ads = AdsGameManager::Instance()) {
        ads->ShowAdsInterGame();
    } else {
        Log::Warning("PlayerDunk: no AdsGameManager in the scene; this game over is not counted");
    }
}

void PlayerDunk::ReplayGameDunk() {
    const Vector3 now = transform()->position();
    transform()->SetPosition(Vector3(now.x - 1.0f, startPos.y, startPos.z));
    // Must follow the move, because it compares hoops with the new x. A hoop missed at a distance
    // of 2.5 lies 1.5 behind after the step back; unmarked, it would end the run again at 2.
    MarkPassedHoops();
    SetFly(true);
    StartRoutine(HoldThenPlay());
}

void PlayerDunk::MarkPassedHoops() {
    const float x = transform()->position().x;
    for (TorusDunk* hoop : FindAll<TorusDunk>()) {
        if (hoop->transform()->position().x < x) hoop->gotPoint = true;
    }
}

Routine PlayerDunk::HoldThenPlay() {
    // Waits in whole seconds, so the hold rounds up: 2.5 takes three waits, and 0 takes none.
    float counter = duration;
    while (counter > 0.0f) {
        if (thisRigidbody) thisRigidbody->SetBodyType(BodyType2D::Kinematic);
        co_await Wait::Seconds(1.0f);
        counter -= 1.0f;
    }
    // Until this point isGameOver holds back the forward force and the hoops' miss check, while
    // gameOver keeps taps unread.
    if (gameManager) gameManager->isGameOver = false;
    if (thisRigidbody) thisRigidbody->SetBodyType(BodyType2D::Dynamic);
    if (gameManager) gameManager->isPlay = true;
    SetGameOver(false);
    SetFly(true);
}

}  // namespace Hoopglide
