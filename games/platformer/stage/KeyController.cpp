/*
 * Offers the key to whichever holder overlaps it and stores the holder's answer in canBeTaken.
 */
#include "games/platformer/stage/KeyController.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/stage/InteractController.h"

namespace Tandemtrek {

void KeyController::OnCreate() {
    if (!movementEffect) movementEffect = GetComponent<FloatingMovement>();
}

void KeyController::OnOverlapBegin2D(engine::Collider2D* other) {
    if (!canBeTaken || other == nullptr) return;
    InteractController* holder = other->GetComponent<InteractController>();
    if (holder == nullptr) return;
    canBeTaken = holder->TakeKey(transform());
    // TakeKey has changed the key's parent and position, so the old path points no longer fit its
    // local space.
    if (FloatingMovement* floating = movementEffect.get()) floating->CalculateMovePath();
}

}  // namespace Tandemtrek
