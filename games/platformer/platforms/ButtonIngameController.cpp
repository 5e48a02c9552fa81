/*
 * Keeps a two-state button driven by overlap events. The first "Dynamic" collider presses it, and
 * later ones are ignored while it is down. Each exit queries the physics world afresh instead of
 * keeping a count, so there is no tally to drift.
 */
#include "games/platformer/platforms/ButtonIngameController.h"

#include "engine/physics2d/Physics2D.h"
#include "games/platformer/physics/ContactClock.h"

namespace Tandemtrek {

void ButtonIngameController::OnCreate() {
    thisRenderer = GetComponent<engine::SpriteRenderer>();
    thisCollider = GetComponent<engine::BoxCollider2D>();
}

std::vector<engine::Collider2D*> ButtonIngameController::DynamicOverlaps(
    const engine::Collider2D* leaving) const {
    const ContactClock::Scope clock;
    std::vector<engine::Collider2D*> found;
    engine::BoxCollider2D* own = thisCollider.get();
    if (own == nullptr) return found;
    std::vector<engine::Collider2D*> touching;
    engine::Physics2D::OverlapCollider(own, engine::ContactFilter2D{}, touching);
    // The leaving collider is skipped in case the query still reports it during its own exit
    // event; otherwise the last one out could leave the button down.
    for (engine::Collider2D* other : touching)
        if (other != leaving && other->sceneObject()->CompareTag("Dynamic")) found.push_back(other);
    return found;
}

void ButtonIngameController::OnOverlapBegin2D(engine::Collider2D* other) {
    if (IsPressed || other == nullptr || !other->sceneObject()->CompareTag("Dynamic")) return;
    PressButton(other);
}

void ButtonIngameController::OnOverlapEnd2D(engine::Collider2D* other) {
    if (isHold || !IsPressed) return;
    // With two boxes on the button, the first to leave finds the other in the list and nothing
    // changes; the second finds it empty and releases.
    if (!DynamicOverlaps(other).empty()) return;
    ReleaseButton(other);
}

void ButtonIngameController::PressButton(engine::Collider2D*) {
    // Flag and sprite are set before the signal, so listeners that read IsPressed see the new
    // state.
    IsPressed = true;
    if (engine::SpriteRenderer* renderer = thisRenderer.get()) renderer->sprite = pressedSpite;
    OnStateChange.Invoke();
}

void ButtonIngameController::ReleaseButton(engine::Collider2D*) {
    IsPressed = false;
    if (engine::SpriteRenderer* renderer = thisRenderer.get()) renderer->sprite = idleSprite;
    OnStateChange.Invoke();
}

}  // namespace Tandemtrek
