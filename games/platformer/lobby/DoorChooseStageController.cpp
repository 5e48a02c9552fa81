/*
 * Runs the door through three flags: isOpening, isOpen and isCanvasShow. An overlapping
 * InteractController that yields a key starts the animation, and the animation's end event marks
 * the door open. From then on the same overlap callback compares bounds and shows the chooser
 * once, since nothing here clears isCanvasShow.
 */
#include "games/platformer/lobby/DoorChooseStageController.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/lobby/ChooseStageManager.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/sound/AudioManager.h"
#include "games/platformer/stage/InteractController.h"

namespace Tandemtrek {

void DoorChooseStageController::OnCreate() {
    if (!thisAnimator) thisAnimator = GetComponent<engine::Animator>();
    if (const engine::Collider2D* collider = GetComponent<engine::Collider2D>())
        thisBounds = collider->bounds();
    // Ties the event name to the handler. Without this link isOpen would stay false after the
    // animation and the chooser would not be offered.
    RegisterMethod("OnDoorOpenedCompletely", [this] { OnDoorOpenedCompletely(); });
}

void DoorChooseStageController::OnStart() {
    // A collider that joined the physics world after this component woke.
    if (thisBounds.extents == engine::Vector3::zero)
        if (const engine::Collider2D* collider = GetComponent<engine::Collider2D>())
            thisBounds = collider->bounds();
}

void DoorChooseStageController::OnOverlapStay2D(engine::Collider2D* other) {
    if (isCanvasShow || other == nullptr) return;
    InteractController* holder = other->GetComponent<InteractController>();
    if (holder == nullptr) return;
    if (isOpen) {
        if (!Helper::Contains(thisBounds, other->bounds())) return;
        isCanvasShow = true;
        if (ChooseStageManager* chooser = ChooseStageManager::Instance()) chooser->ShowChooseStageCanvas();
        return;
    }
    // isOpening is tested first, so the holder is not asked for a key again while the animation
    // plays.
    if (isOpening || !holder->UseKeyToOpenDoor()) return;
    isOpening = true;
    if (engine::Animator* animator = thisAnimator.get()) animator->SetTrigger("openDoor");
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("Open Door");
}

void DoorChooseStageController::OnDoorOpenedCompletely() {
    isOpen = true;
    isOpening = false;
}

}  // namespace Tandemtrek
