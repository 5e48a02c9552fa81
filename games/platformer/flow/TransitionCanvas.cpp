/*
 * Registers the fade's end event by name and lets the game run again from it, but leaves it
 * stopped while a menu is shown.
 */
#include "games/platformer/flow/TransitionCanvas.h"

#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/physics/Helper.h"

namespace Tandemtrek {

void TransitionCanvas::OnCreate() {
    RegisterMethod("ResumeGame", [this] { ResumeGame(); });
}

void TransitionCanvas::ResumeGame() {
    const MenuManager* menus = MenuManager::Instance();
    if (menus != nullptr && menus->IsMenuShown()) return;
    Helper::ResumeGame();
}

}  // namespace Tandemtrek
