/*
 * Takes the door from closed through opening to open, driven by overlap callbacks and one
 * animation event. While closed, an overlapping key holder can start the animation; once open, the
 * same callback lets a player through after comparing bounds.
 */
#include "games/platformer/stage/DoorController.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

void DoorController::OnCreate() {
    if (!thisAnimator) thisAnimator = GetComponent<engine::Animator>();
    if (const engine::Collider2D* collider = GetComponent<engine::Collider2D>())
        thisBounds = collider->bounds();
    // The animation's event reaches the handler by this string, and nothing else here sets isOpen.
    RegisterMethod("OnDoorOpenedCompletely", [this] { OnDoorOpenedCompletely(); });
}

void DoorController::OnStart() {
    // A collider that joined the physics world after this component woke.
    if (thisBounds.extents == engine::Vector3::zero)
        if (const engine::Collider2D* collider = GetComponent<engine::Collider2D>())
            thisBounds = collider->bounds();
}

void DoorController::OnOverlapStay2D(engine::Collider2D* other) {
    if (other == nullptr) return;
    InteractController* holder = other->GetComponent<InteractController>();
    if (holder == nullptr) return;
    if (isOpen) {
        // Any holder can open the door, but only a PlayerInteractController goes through it.
        auto* player = dynamic_cast<PlayerInteractController*>(holder);
        if (player != nullptr && Helper::Contains(thisBounds, other->bounds())) PlayerGoThroughDoor(player);
        return;
    }
    // isOpening is tested first, so the key is not used again on each overlap callback while the
    // animation runs.
    if (!isOpening && holder->UseKeyToOpenDoor()) OpenDoor();
}

void DoorController::OpenDoor() {
    isOpening = true;
    if (engine::Animator* animator = thisAnimator.get()) animator->SetTrigger("openDoor");
    PlaySound("Open Door");
}

void DoorController::OnDoorOpenedCompletely() {
    isOpen = true;
    isOpening = false;
}

void DoorController::PlayerGoThroughDoor(PlayerInteractController* player) {
    if (player != nullptr) player->PassThroughDoor();
}

}  // namespace Tandemtrek
