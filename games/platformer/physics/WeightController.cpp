/*
 * Rebuilds, every frame, a snapshot of the weight controllers touching this one. Each object reads
 * its neighbours' current values through InteractForce and weight, so an entry does not follow
 * later changes. The list is valid until the next OnFrame, and readers should not keep references
 * into it.
 */
#include "games/platformer/physics/WeightController.h"

#include "engine/physics2d/Physics2D.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/physics/ContactClock.h"
#include "games/platformer/physics/Helper.h"

namespace Tandemtrek {

void WeightController::OnCreate() {
    CurrentForceInfos.clear();
    thisCollider = GetComponent<engine::BoxCollider2D>();
    playerController = GetComponent<PlayerController>();
}

void WeightController::OnStart() {
    // Replaces whatever was put into force before the start, including amounts from
    // AddForceAndWeight.
    force = initialForce;
}

std::int32_t WeightController::InteractForce() const {
    const PlayerController* controller = playerController.get();
    // An object without a PlayerController, such as a box, always reports its force. A character
    // with force 1 that is not being controlled reports 0, yet its weight still counts.
    if (controller == nullptr || controller->IsControlling()) return force;
    return 0;
}

engine::Bounds WeightController::GetBounds() const {
    const engine::BoxCollider2D* collider = thisCollider.get();
    return collider != nullptr ? collider->bounds() : engine::Bounds();
}

void WeightController::AddForceAndWeight(std::int32_t addedForce, std::int32_t addedWeight) {
    force += addedForce;
    weight += addedWeight;
}

void WeightController::OnFrame() {
    const ContactClock::Scope clock;
    // Cleared before the collider test, so a missing collider leaves an empty list, not last
    // frame's contacts.
    CurrentForceInfos.clear();
    engine::BoxCollider2D* collider = thisCollider.get();
    if (collider == nullptr) return;
    std::vector<engine::Collider2D*> touching;
    engine::Physics2D::OverlapCollider(collider, engine::ContactFilter2D{}, touching);
    const engine::Bounds bounds = collider->bounds();
    for (engine::Collider2D* other : touching) {
        WeightController* controller = other->GetComponent<WeightController>();
        if (controller == nullptr) continue;
        ForceInfo info;
        info.Controller = controller;
        info.Collider = other;
        info.Force = controller->InteractForce();
        info.Weight = controller->weight;
        // The side is seen from this object: a character standing on it has its bottom at our top,
        // which gives Up.
        info.Direction = Helper::ContactDirectionWith(bounds, other->bounds(), 0.05f);
        CurrentForceInfos.push_back(info);
    }
}

}  // namespace Tandemtrek
