/*
 * Reacts to an overlap with an object tagged "Player" and ignores all others. It has the game
 * manager count and save the diamond, then destroys its own object. The diamond vanishes even when
 * there is no manager to count it.
 */
#include "games/arcade/polewalker/Diamond.h"

#include "engine/physics2d/Collider2D.h"
#include "games/arcade/polewalker/GameManager.h"

using namespace engine;

namespace Polewalker {

void Diamond::OnOverlapBegin2D(Collider2D* other) {
    if (other == nullptr || !other->CompareTag("Player")) return;
    if (GameManager* manager = GameManager::instance()) {
        manager->UpdateDiamonds();
    } else {
        Log::Warning("Diamond: no GameManager; the diamond is not counted");
    }
    Destroy(sceneObject());
}

}  // namespace Polewalker
