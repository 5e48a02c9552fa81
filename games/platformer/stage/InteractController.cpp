/*
 * Attaches a taken key to its holder and later answers doors from the stored reference.
 */
#include "games/platformer/stage/InteractController.h"

#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

bool InteractController::TakeKey(engine::Transform* takenKey) {
    if (takenKey == nullptr) return false;
    key = takenKey->sceneObject();
    takenKey->SetParent(transform(), true);
    const engine::Transform* holder = keyPos.get();
    // Set after the reparenting; without a keyPos the key sits at the holder's own position.
    takenKey->SetPosition(holder != nullptr ? holder->position() : transform()->position());
    PlaySound("Take Key");
    return false;
}

bool InteractController::UseKeyToOpenDoor() {
    engine::SceneObject* held = key.get();
    if (held == nullptr) return false;
    // The reference stays, so a second door is answered true as well.
    held->SetActive(false);
    return true;
}

}  // namespace Tandemtrek
