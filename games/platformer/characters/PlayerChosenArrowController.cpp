/*
 * Switches the marker object on or off; with no arrow set, both calls do nothing.
 */
#include "games/platformer/characters/PlayerChosenArrowController.h"

namespace Tandemtrek {

void PlayerChosenArrowController::ShowArrow() {
    if (engine::SceneObject* marker = arrow.get()) marker->SetActive(true);
}

void PlayerChosenArrowController::HideArrow() {
    if (engine::SceneObject* marker = arrow.get()) marker->SetActive(false);
}

}  // namespace Tandemtrek
