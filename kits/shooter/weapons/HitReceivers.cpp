/*
 * Passes damage to whatever components a struck object carries. The small functions each look for
 * one kind of receiver and do nothing when the object is null or lacks it; Blast goes through a
 * list of colliders and tries the receivers on each one's object.
 */
#include "kits/shooter/weapons/HitReceivers.h"

#include "engine/core/SceneObject.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/ai/NPC.h"
#include "kits/shooter/ai/PlayerHitTarget.h"
#include "kits/shooter/ai/ZombieNPC.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/weapons/ObjectHealth.h"

namespace MossgateFPS::HitReceivers {

void DamageProp(engine::SceneObject* struck, float damage) {
    if (!struck) return;
    if (auto* prop = struck->GetComponent<ObjectHealth>()) prop->health -= damage;
}

bool DamagePlayer(engine::SceneObject* struck, float damage) {
    auto* stats = struck ? struck->GetComponent<PlayerStats>() : nullptr;
    if (!stats) return false;
    // The cast cuts off the fraction: 34.9 damage takes 34 health.
    stats->health -= static_cast<int>(damage);
    return true;
}

void HitZone(engine::SceneObject* struck, int damage, engine::Transform* sender) {
    if (auto* zone = struck ? struck->GetComponent<PlayerHitTarget>() : nullptr) zone->GetHit(damage, sender);
}

void HitZombie(engine::SceneObject* struck, int damage) {
    // Searches upwards from the struck object, so a collider on a limb still finds the zombie
    // above it.
    if (auto* zombie = struck ? struck->GetComponentInParent<ZombieNPC>() : nullptr) zombie->ApplyHit(damage);
}

// The entries of `caught` must not be null. Unlike HitZombie, this looks for a zombie on the
// collider's own object only, so limb colliders do not add damage to the zombie above them.
void Blast(const std::vector<engine::Collider*>& caught, const engine::Vector3& forceFrom, float radius,
           float damage, float force, engine::Transform* sender) {
    for (engine::Collider* collider : caught) {
        engine::SceneObject* struck = collider->sceneObject();
        if (auto* soldier = struck->GetComponent<NPC>()) soldier->GetHit(static_cast<int>(damage), sender);
        if (auto* zombie = struck->GetComponent<ZombieNPC>()) zombie->ApplyHit(static_cast<int>(damage));
        DamageProp(struck, damage);
        DamagePlayer(struck, damage);
        if (auto* body = struck->GetComponent<engine::Body3D>())
            body->AddExplosionForce(force, forceFrom, radius);
    }
}

}  // namespace MossgateFPS::HitReceivers
