/*
 * Runs the second ball alongside the first, with its own live instance and its own death event.
 * The controller makes both balls jump on the same press; this one is thrown left and drawn back
 * by `FollowSplit`. Whichever ball dies first reports the end of the round and calls `Die2` on the
 * other.
 */
#include "games/colourgate/actors/PlayerController2.h"

#include "engine/physics2d/Body2D.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {
// Kept apart from the first ball's static of the same name by the unnamed namespace, so both balls
// can be live at once.
Ref<PlayerController2>& Live() {
    static Ref<PlayerController2> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}
}  // namespace

PlayerController2::PlayerController2() {
    RegisterMethod("Die", [this] { Die(); });
}

PlayerController2* PlayerController2::Instance() { return Live().get(); }

Action<>& PlayerController2::OnPlayerDeath() {
    static Action<> event;
    [[maybe_unused]] static const bool registered = Statics::Register(&event, [] { event.Clear(); });
    return event;
}

void PlayerController2::OnCreate() {
    // The ball already live stays; a newcomer removes its own object.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
}

void PlayerController2::OnStart() {
    FindParts();
    SetColor(0);
}

BallBase* PlayerController2::Partner() const { return PlayerController::Instance(); }

void PlayerController2::Jump() {
    isJumping = true;
    GameController* controller = Controller();
    // Outside `SplitMode` the velocity is left alone, though the jump flag and the sound still
    // follow.
    if (controller && controller->gameMode == GameMode::SplitMode && rigidBody)
        rigidBody->SetVelocity(Vector2::left * jumpPower);
    PlayJumpSound();
}

void PlayerController2::OnLateFrame() {
    GameController* controller = Controller();
    if (controller && controller->gameMode == GameMode::SplitMode) FollowSplit(-1);
}

void PlayerController2::Die() {
    GameController* controller = Controller();
    // `isDead` stops a repeated "Die", and without a controller there is no round state to judge
    // by.
    if (isDead || !controller) return;
    if (controller->gameState != GameState::Running && controller->gameState != GameState::Finished) return;
    isDead = true;
    if (SceneObject* round = SceneObject::FindWithTag("GameController")) round->SendNamed("GameOver", 0.5f);
    CreateDeathEffect();
    Destroy(sceneObject());
    OnPlayerDeath().Invoke();
    if (controller->gameMode == GameMode::SplitMode) {
        // `Die2` on the first ball avoids its `Die`, and with it a second "GameOver".
        if (PlayerController* other = PlayerController::Instance()) other->Die2();
    }
}

}  // namespace Lumora::Modules::Orbshift
