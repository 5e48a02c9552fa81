/*
 * Gathers the character's components once and forwards simple requests to them. OnCreate looks
 * everything up first and then hands six of the parts a reference back to this hub, which they
 * need to reach one another. A part that is absent leaves its reference empty, and the other
 * methods skip it or answer false.
 */
#include "games/platformer/characters/Player.h"

#include "games/platformer/carry/CarryController.h"
#include "games/platformer/characters/PlayerCameraController.h"
#include "games/platformer/characters/PlayerChosenArrowController.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/characters/PlayerRendererController.h"
#include "games/platformer/characters/PlayerShieldController.h"

namespace Tandemtrek {

void Player::OnCreate() {
    Controller = GetComponent<PlayerController>();
    InteractController = GetComponent<PlayerInteractController>();
    RendererController = GetComponent<PlayerRendererController>();
    ArrowController = GetComponent<PlayerChosenArrowController>();
    CameraController = GetComponent<PlayerCameraController>();
    ShieldController = GetComponent<PlayerShieldController>();
    // The namespace is spelled out because the member of the same name hides the class inside
    // Player.
    CarryController = GetComponent<Tandemtrek::CarryController>();
    ThisRigidbody = GetComponent<engine::Body2D>();
    ThisCollider = GetComponent<engine::BoxCollider2D>();
    ThisRenderer = GetComponent<engine::SpriteRenderer>();
    ThisAnimator = GetComponent<engine::Animator>();
    // CarryController gets no back reference; the six parts below do, and code in them that uses
    // ThisPlayer finds it empty until this has run.
    if (Controller) Controller->ThisPlayer = this;
    if (InteractController) InteractController->ThisPlayer = this;
    if (RendererController) RendererController->ThisPlayer = this;
    if (ArrowController) ArrowController->ThisPlayer = this;
    if (CameraController) CameraController->ThisPlayer = this;
    if (ShieldController) ShieldController->ThisPlayer = this;
}

// A character without a PlayerController counts as not alive.
bool Player::IsAlive() const {
    return Controller && Controller->IsAlive();
}

bool Player::IsPassed() const {
    return InteractController && InteractController->IsPassed();
}

void Player::InitPlayer(int index) {
    if (PlayerRendererController* renderer = RendererController.get()) renderer->InitRenderer(index);
}

// Control and arrow are handled separately, so a missing arrow does not keep the character from
// being controlled.
void Player::StartControlPlayer() {
    if (PlayerController* controller = Controller.get()) controller->EnableControl(true);
    if (PlayerChosenArrowController* arrow = ArrowController.get()) arrow->ShowArrow();
}

void Player::StopControlPlayer() {
    // This also clears the horizontal speed, so the character does not slide on after control is
    // taken away.
    if (PlayerController* controller = Controller.get()) controller->EnableControl(false);
    if (PlayerChosenArrowController* arrow = ArrowController.get()) arrow->HideArrow();
}

}  // namespace Tandemtrek
