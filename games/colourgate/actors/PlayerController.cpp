/*
 * Runs the first ball: one live instance, a jump that depends on the round's mode, and its death.
 * The round controller calls `Jump`, while gates and obstacles reach `Die` by its registered name.
 * A death tells the round, raises the event that clears sections, and in `SplitMode` takes the
 * second ball along.
 */
#include "games/colourgate/actors/PlayerController.h"

#include "ads/AdsGameManager.h"
#include "engine/physics2d/Body2D.h"
#include "games/colourgate/actors/PlayerController2.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {
// Holds the live ball and registers a callback that empties the reference.
Ref<PlayerController>& Live() {
    static Ref<PlayerController> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}
}  // namespace

PlayerController::PlayerController() {
    RegisterMethod("Die", [this] { Die(); });
}

PlayerController* PlayerController::Instance() { return Live().get(); }

Action<>& PlayerController::OnPlayerDeath() {
    static Action<> event;
    [[maybe_unused]] static const bool registered = Statics::Register(&event, [] { event.Clear(); });
    return event;
}

void PlayerController::OnCreate() {
    // A second instance removes its own object and leaves the first one in place.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
}

void PlayerController::OnStart() {
    FindParts();
    SetColor(0);
}

BallBase* PlayerController::Partner() const { return PlayerController2::Instance(); }

void PlayerController::Jump() {
    isJumping = true;
    GameController* controller = Controller();
    // Without a controller the ball jumps upwards, as in `NormalMode`.
    const GameMode mode = controller ? controller->gameMode : GameMode::NormalMode;
    if (rigidBody) {
        if (mode == GameMode::FlyMode)
            rigidBody->SetVelocity(Vector2(velocityX, velocityY));
        else if (mode == GameMode::SplitMode)
            rigidBody->SetVelocity(Vector2::right * jumpPower);
        else
            rigidBody->SetVelocity(Vector2::up * jumpPower);
    }
    PlayJumpSound();
}

void PlayerController::OnLateFrame() {
    GameController* controller = Controller();
    if (!controller) return;
    if (controller->gameMode == GameMode::ReservedMode) {
        // The camera follows downwards only: with the camera at y 0, a ball at -3 pulls it to -3,
        // and a ball at 2 leaves it where it is.
        if (cameraObject && transform()->position().y < cameraObject->position().y) {
            const Vector3 camera = cameraObject->position();
            cameraObject->SetPosition(Vector3(camera.x, transform()->position().y, camera.z));
        }
        return;
    }
    if (controller->gameMode == GameMode::SplitMode) FollowSplit(1);
}

void PlayerController::Die() {
    GameController* controller = Controller();
    if (isDead || !controller) return;
    // `Finished` still lets the ball die; once the controller has moved on to `GameOver` or
    // `OverFinished`, the call is ignored.
    if (controller->gameState != GameState::Running && controller->gameState != GameState::Finished) return;
    // Set before the messages and the event go out, so a further "Die" for this ball returns at
    // once.
    isDead = true;
    if (SceneObject* round = SceneObject::FindWithTag("GameController")) round->SendNamed("GameOver", 0.5f);
    OnPlayerDeath().Invoke();
    CreateDeathEffect();
    Destroy(sceneObject());
    if (controller->gameMode == GameMode::SplitMode) {
        // The second ball gets `Die2` and not its own `Die`, which would send "GameOver" again and
        // call back here.
        if (PlayerController2* other = PlayerController2::Instance()) other->Die2();
    }
    // Every play scene holds a pacing manager; a scene without one simply asks for nothing.
    if (AdsGameManager* ads = AdsGameManager::Instance()) ads->ShowAdsInterGame();
}

}  // namespace Lumora::Modules::Orbshift
