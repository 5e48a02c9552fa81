/*
 * Starts the outward move from a contact and checks each frame whether to go back. Both share
 * isMoving with the base class, which carries out the move in its physics steps.
 */
#include "games/platformer/platforms/PlatformMoveWhenTouchController.h"

#include <vector>

#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/physics/ContactClock.h"
#include "games/platformer/physics/Helper.h"

namespace Tandemtrek {

void PlatformMoveWhenTouchController::OnCreate() {
    thisCollider = GetComponent<engine::BoxCollider2D>();
}

void PlatformMoveWhenTouchController::OnContactBegin2D(const engine::Collision2D& collision) {
    // A move under way, its delay included, isn't restarted by another contact.
    if (isMoving || collision.collider == nullptr) return;
    const engine::BoxCollider2D* own = thisCollider.get();
    if (own == nullptr || collision.collider->GetComponent<Player>() == nullptr) return;
    // Touching a side or the underside doesn't set the platform off.
    if (Helper::ContactDirectionWith(own->bounds(), collision.collider->bounds(), 0.05f) != Direction::Up)
        return;
    StartMoveToDestination(0.0f, delayBeforeGo);
}

void PlatformMoveWhenTouchController::OnFrame() {
    CheckReturn();
}

void PlatformMoveWhenTouchController::CheckReturn() {
    // At Pos1 there is nothing to return from; without this check a new return would start each
    // time the last one ended.
    if (!isReturn || isMoving || IsAt(Pos1())) return;
    engine::BoxCollider2D* own = thisCollider.get();
    if (own == nullptr) return;
    const ContactClock::Scope clock;
    std::vector<engine::Collider2D*> touching;
    engine::Physics2D::OverlapCollider(own, engine::ContactFilter2D{}, touching);
    // One Player still overlapping is enough to hold the platform where it is.
    for (const engine::Collider2D* other : touching)
        if (other->GetComponent<Player>() != nullptr) return;
    StartMoveToStart(returnSpeed, delayBeforeReturn);
}

}  // namespace Tandemtrek
