/*
 * Runs a grenade from its fuse to its blast. Enabling it prepares the hidden effect and starts the
 * Timer routine, which waits and then calls Explosion; that hands the colliders in range to
 * HitReceivers::Blast, shows the effect and destroys the grenade.
 */
#include "kits/shooter/weapons/Grenade.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/weapons/HitReceivers.h"

namespace MossgateFPS {

void Grenade::OnEnabled() {
    if (explosionEffects && !effects_temp) {
        // Made without a parent, so it stays in the world when the grenade is destroyed.
        effects_temp = engine::Instantiate(explosionEffects);
        effects_temp->SetActive(false);
    }
    StartRoutine(Timer(explosionTimer));
}

engine::Routine Grenade::Timer(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    engine::Log::Info("Coroutine ended");
    Explosion();
}

engine::Transform* Grenade::DamageSender() const {
    engine::SceneObject* player = engine::SceneObject::Find("Player");
    return player ? player->transform() : transform();
}

void Grenade::Explosion() {
    // Explosion is public and the fuse calls it too; the flag lets only the first call do damage.
    if (exploded_) return;
    exploded_ = true;
    engine::Log::Info("Explosion");
    const engine::Vector3 centre = transform()->position();
    colliders = engine::Physics3D::OverlapSphere(centre, damageRadius);
    HitReceivers::Blast(colliders, centre, damageRadius, damage, explosionForce, DamageSender());
    if (effects_temp) {
        // The effect is placed before it is switched on, so it starts at the blast.
        effects_temp->transform()->SetPositionAndRotation(centre, transform()->rotation());
        effects_temp->SetActive(true);
    }
    engine::Destroy(sceneObject());
}

}  // namespace MossgateFPS
