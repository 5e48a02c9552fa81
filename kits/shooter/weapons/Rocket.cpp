/*
 * Flies a rocket from launch to a single explosion. The launcher must call BeginMovement, since
 * OnFrame does nothing before it; then each frame tests the path flown and ends in Explosion on a
 * hit or when the time is up. Explosion damages through HitReceivers::Blast, shows the prepared
 * effect and destroys the rocket.
 */
#include "kits/shooter/weapons/Rocket.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics3d/Physics3D.h"
#include "kits/shooter/weapons/HitReceivers.h"

namespace MossgateFPS {

void Rocket::BeginMovement() {
    // An impulse is divided by the body's mass: 1500 on a mass of 10 gives a speed of 150.
    if (auto* body = GetComponent<engine::Body3D>())
        body->AddForce(transform()->forward() * startReactiveForce, engine::ForceMode::Impulse);
    lastPosition = transform()->position();
    if (explosionEffects && !effects_temp) {
        // Kept outside the rocket, so the effect outlives it.
        effects_temp = engine::Instantiate(explosionEffects);
        effects_temp->SetActive(false);
    }
    moving_ = true;
}

void Rocket::OnFrame() {
    if (!moving_ || exploded_) return;
    time += engine::Time::deltaTime();
    const engine::Vector3 now = transform()->position();
    const engine::RayHit hit = engine::Physics3D::Linecast(
        lastPosition, now, engine::Physics3D::kDefaultRayLayers, engine::TriggerQuery::Skip);
    if (hit) {
        Explosion(hit, true);
        return;
    }
    // Moved on only after a miss, so the next line starts where this one ended and leaves no gap.
    lastPosition = now;
    if (time > livingTime) Explosion({}, false);
}

void Rocket::Explosion(const engine::RayHit& hit, bool useHit) {
    if (exploded_) return;
    exploded_ = true;
    engine::Log::Info("Rocket Explosion");
    const engine::Vector3 centre = transform()->position();
    // At the end of its life the rocket has struck nothing and the hit is empty, so its own
    // position serves instead.
    const engine::Vector3 at = useHit ? hit.point : centre;
    colliders = engine::Physics3D::OverlapSphere(centre, damageRadius);
    engine::SceneObject* player = engine::SceneObject::Find("Player");
    HitReceivers::Blast(colliders, at, damageRadius, damage, explosionForce,
                        player ? player->transform() : transform());
    if (effects_temp) {
        effects_temp->transform()->SetPosition(at);
        effects_temp->SetActive(true);
    }
    engine::Destroy(sceneObject());
}

}  // namespace MossgateFPS
