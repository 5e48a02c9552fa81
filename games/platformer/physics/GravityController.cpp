/*
 * Probes for ground and applies gravity by hand on every physics step. OnCreate caches the body,
 * the box and the object's own colliders, and the probe filters its hits against that list.
 * Colliders added to the object later are not in the list and would count as ground.
 */
#include "games/platformer/physics/GravityController.h"

#include <algorithm>

#include "engine/physics2d/Physics2D.h"
#include "games/platformer/physics/ContactClock.h"

namespace Tandemtrek {

void GravityController::OnCreate() {
    thisRigidbody = GetComponent<engine::Body2D>();
    thisCollider = GetComponent<engine::BoxCollider2D>();
    ownColliders.clear();
    for (engine::Collider2D* collider : GetComponentsInChildren<engine::Collider2D>(true))
        ownColliders.emplace_back(collider);
}

std::vector<engine::Collider2D*> GravityController::CheckWhereStanding(float depth) const {
    const ContactClock::Scope clock;
    std::vector<engine::Collider2D*> standing;
    const engine::BoxCollider2D* collider = thisCollider.get();
    if (collider == nullptr) return standing;
    const engine::Bounds bounds = collider->bounds();
    const float halfDepth = depth > 0.0f ? depth : groundCheckDepth;
    // The probe box is centred on the bottom edge, so it reaches both ways: with the feet at y = 2
    // and the default depth 0.1 it spans 1.9 to 2.1.
    const engine::Vector2 centre(bounds.center.x, bounds.min().y);
    const engine::Vector2 size(bounds.size().x * groundCheckWidthRatio, 2.0f * halfDepth);
    for (engine::Collider2D* found :
         engine::Physics2D::OverlapBoxAll(centre, size, 0.0f, engine::Physics2D::kAllLayers)) {
        if (found == nullptr || found->isTrigger()) continue;
        const bool own =
            std::any_of(ownColliders.begin(), ownColliders.end(),
                        [found](const engine::Ref<engine::Collider2D>& c) { return c.get() == found; });
        if (!own) standing.push_back(found);
    }
    return standing;
}

void GravityController::OnPhysicsStep() {
    // The ground test comes before the gravity switch, so IsGrounded stays current for a body
    // whose gravity is turned off.
    isGrounded = !CheckWhereStanding().empty();
    if (!IsGravityEnable) return;
    engine::Body2D* body = thisRigidbody.get();
    if (body == nullptr) return;
    const engine::Vector2 velocity = body->velocity();
    // Only the vertical speed changes, and horizontal motion set elsewhere survives. With a step
    // of 0.02 s each call takes off 30 * 0.02 = 0.6 units per second.
    body->SetVelocity(
        engine::Vector2(velocity.x, velocity.y - GravityForce * engine::Time::fixedDeltaTime()));
}

}  // namespace Tandemtrek
