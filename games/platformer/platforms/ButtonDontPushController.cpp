/*
 * Adds damage to a normal press. The base runs first, so sprite and listeners change before the
 * heart goes. Boxes press it without harm, and a player entering while it is already down costs
 * nothing.
 */
#include "games/platformer/platforms/ButtonDontPushController.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/hearts/PlayerHeart.h"

namespace Tandemtrek {

void ButtonDontPushController::PressButton(engine::Collider2D* other) {
    ButtonIngameController::PressButton(other);
    if (other == nullptr || other->GetComponent<Player>() == nullptr) return;
    if (PlayerHeart* hearts = PlayerHeart::Instance())
        hearts->TakeDamage(1);
    else
        engine::Log::Warning("ButtonDontPushController: no PlayerHeart in the scene; no heart is taken");
}

}  // namespace Tandemtrek
