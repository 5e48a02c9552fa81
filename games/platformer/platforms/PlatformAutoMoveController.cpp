/*
 * Starts the next leg whenever no move is running: from Pos2 to Pos1, from elsewhere to Pos2.
 */
#include "games/platformer/platforms/PlatformAutoMoveController.h"

namespace Tandemtrek {

void PlatformAutoMoveController::OnPhysicsStep() {
    SelfMovableObject::OnPhysicsStep();
    if (isMoving) return;
    StartMove(IsAt(Pos2()) ? Pos1() : Pos2(), 0.0f, delayBeforeMove);
}

}  // namespace Tandemtrek
