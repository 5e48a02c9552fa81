/*
 * Takes a character out of play at the exit door; the pass is recorded even when no movement
 * controller is linked.
 */
#include "games/platformer/characters/PlayerInteractController.h"

#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerController.h"

namespace Tandemtrek {

void PlayerInteractController::PassThroughDoor() {
    Player* player = ThisPlayer.get();
    if (player != nullptr && player->Controller) player->Controller->Deactive();
    isPassed = true;
}

}  // namespace Tandemtrek
